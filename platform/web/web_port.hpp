#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "platform/terminal_port.hpp"

namespace platform::web {

// The terminal emulator of a web page (page_bridge.hpp): it gets the bytes a truecolour terminal
// gets and sends back what a terminal sends. A wait saves the program's files to the browser's
// storage if they changed, then gives the browser its turn; the end saves them too. What a screen
// reader is to say goes to the page's live region, the screen's text to its mirror.
class WebPort final : public TerminalPort {
 public:
  void start(std::string_view) override {}
  void write(std::string_view bytes) override;
  std::size_t read(std::span<std::uint8_t> buffer) override;
  void wait(std::optional<Millis> until, bool forKey) override;
  Millis now() override;
  // The emulator is as large as the screen, and nothing disturbs it.
  TerminalSize size() override { return {}; }
  bool disturbed() override { return false; }
  void end(std::string_view lastBytes) override;
  void announce(std::string_view said, std::string_view screen) override;
  bool announces() const override { return true; }

 private:
  bool ended_ = false;
};

}  // namespace platform::web
