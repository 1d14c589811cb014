#pragma once
#include <optional>
#include <string>

#include "platform/ansi/key_decoder.hpp"
#include "platform/ansi/renderer.hpp"
#include "platform/device.hpp"

namespace platform::web {

// The terminal emulator of a web page as the PC's screen and keyboard: it gets the bytes a
// truecolour terminal gets and sends back what a terminal sends. The waits give the browser its
// turn; the blink, which the emulator does not do, is drawn here.
class WebTerminal final : public Device {
 public:
  WebTerminal();

  void present(const Frame& frame) override;
  Millis now() override;
  void sleepUntil(Millis deadline, KeyQueue& keys) override;
  void waitForKey(KeyQueue& keys) override;
  void pollKeys(KeyQueue& keys) override;
  int videoMode() const override { return 3; }
  Attr startAttribute() const override { return kTerminalColours; }
  DateTime localTime() override;
  // The orderly end: the last screen stays, the cursor where the program left it.
  void finish(const Frame& last);

 private:
  void paint();
  void attend(KeyQueue& keys);
  void waitForInput(std::optional<Millis> until, bool forKey);

  ansi::Renderer renderer_;
  ansi::KeyDecoder decoder_;
  std::string out_;
  std::optional<Frame> last_;
  bool blinkShown_ = true;  // the half of the blink on the page
};

}  // namespace platform::web
