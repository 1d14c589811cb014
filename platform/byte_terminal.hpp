#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ansi/key_decoder.hpp"
#include "platform/ansi/renderer.hpp"
#include "platform/ansi/terminal_kind.hpp"
#include "platform/device.hpp"
#include "platform/terminal_port.hpp"

namespace platform {

// Whether the terminal blinks the cells that ask for it by itself, the blink is drawn, or the
// blinking cells stand still, shown (for a player who asks for no motion).
enum class Blink { byTerminal, drawn, steady };

// The PC's screen and keyboard on a terminal that takes and sends ANSI bytes, over its port.
// A present writes only what changed, in one write; the bytes that come back become DOS key
// codes; the waits wait on the port. While the terminal is smaller than the screen, a short
// message asks for a larger one and keys typed meanwhile are dropped; after a resize or a stop
// everything is drawn again. Each wait for a key, each pause and the end tell the port what a
// screen reader is to say of the screen since the last time.
class ByteTerminal final : public Device {
 public:
  // Takes the terminal over through the port.
  ByteTerminal(std::unique_ptr<TerminalPort> port, ansi::TerminalKind kind,
               Blink blink = Blink::byTerminal);
  ~ByteTerminal() override;  // gives the terminal back, if not done yet
  ByteTerminal(const ByteTerminal&) = delete;
  ByteTerminal& operator=(const ByteTerminal&) = delete;

  void present(const Frame& frame) override;
  Millis now() override;
  void sleepUntil(Millis deadline, KeyQueue& keys) override;
  void waitForKey(KeyQueue& keys) override;
  void pollKeys(KeyQueue& keys) override;
  void pause() override;
  bool motionReduced() const override { return blink_ == Blink::steady; }
  int videoMode() const override;
  Attr startAttribute() const override { return kTerminalColours; }
  DateTime localTime() override;

  // Gives the terminal back at once (modes, colours, cursor); nothing once done.
  void restore();
  // The orderly end: the last screen stays visible, the cursor where the program left it, and
  // the terminal is given back.
  void finish(const Frame& last);

 private:
  bool tooSmall() const;
  void paint();
  void takeInput(KeyQueue& keys);
  void attend(KeyQueue& keys);
  void waitForInput(std::optional<Millis> until, bool forKey);
  void tell();

  std::unique_ptr<TerminalPort> port_;
  ansi::TerminalKind kind_;
  Blink blink_;
  ansi::Renderer renderer_;
  ansi::KeyDecoder decoder_;
  std::string out_;
  std::optional<Frame> last_;
  Frame heard_;  // the screen last told to the port
  TerminalSize size_;
  bool askingForRoom_ = false;  // the too-small message is on the screen
  bool blinkShown_ = true;      // the half of a drawn blink on the screen
};

}  // namespace platform
