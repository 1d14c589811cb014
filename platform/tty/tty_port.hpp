#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "platform/terminal_port.hpp"
#include "platform/tty/raw_mode.hpp"

namespace platform::tty {

// The terminal on standard input and output, in raw mode from start to end, with the signals
// that end, stop or resize the program taken over meanwhile. A hang-up (the terminal closed, its
// line gone) ends the program as SIGHUP does.
class TtyPort final : public TerminalPort {
 public:
  explicit TtyPort(const Modes& modes) : modes_(modes) {}

  void start(std::string_view restoreBytes) override;
  void write(std::string_view bytes) override;
  std::size_t read(std::span<std::uint8_t> buffer) override;
  void wait(std::optional<Millis> until, bool forKey) override;
  Millis now() override;
  TerminalSize size() override;
  bool disturbed() override;
  void end(std::string_view lastBytes) override;

 private:
  static constexpr int kInput = 0;
  static constexpr int kOutput = 1;

  Modes modes_;
  TerminalSize size_;  // as last measured; 0 x 0 until the terminal tells
};

}  // namespace platform::tty
