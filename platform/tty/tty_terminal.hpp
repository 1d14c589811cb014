#pragma once
#include <optional>
#include <string>

#include "platform/ansi/key_decoder.hpp"
#include "platform/ansi/renderer.hpp"
#include "platform/ansi/terminal_kind.hpp"
#include "platform/tty/raw_mode.hpp"
#include "platform/tty/terminal.hpp"

namespace platform::tty {

// The terminal on standard input and output, in raw mode from construction to the end.
class TtyTerminal final : public Terminal {
 public:
  TtyTerminal(ansi::TerminalKind kind, const Modes& modes);
  ~TtyTerminal() override;

  void present(const Frame& frame) override;
  Millis now() override;
  void sleepUntil(Millis deadline, KeyQueue& keys) override;
  void waitForKey(KeyQueue& keys) override;
  void pollKeys(KeyQueue& keys) override;
  int videoMode() const override;
  Attr startAttribute() const override { return kTerminalColours; }
  DateTime localTime() override;
  void restore() override;
  void finish(const Frame& last) override;

 private:
  static constexpr int kInput = 0;
  static constexpr int kOutput = 1;

  // Screen side.
  void measure();
  bool tooSmall() const;
  void paint();
  void send();
  // Keyboard side.
  void takeInput(KeyQueue& keys);
  void attend(KeyQueue& keys);
  void waitForInput(std::optional<Millis> until);

  ansi::TerminalKind kind_;
  ansi::Renderer renderer_;
  ansi::KeyDecoder decoder_;
  std::string out_;
  std::optional<Frame> last_;
  int columns_ = 0, rows_ = 0;  // 0 when the terminal does not tell
  bool askingForRoom_ = false;  // the too-small message is on the screen
  bool inputReady_ = false;     // the last wait ended with input said to be there
};

}  // namespace platform::tty
