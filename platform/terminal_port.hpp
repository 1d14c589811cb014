#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/device.hpp"

namespace platform {

// A terminal's size in character cells; 0 x 0 when the terminal does not tell.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

// The line to a terminal that takes and sends ANSI bytes (the real terminal, a web page's
// emulator): all the byte terminal needs of it.
class TerminalPort {
 public:
  virtual ~TerminalPort() = default;

  // The terminal is the program's from now until end(); in between, restoreBytes give it back at
  // any moment, even on a signal or a crash.
  virtual void start(std::string_view restoreBytes) = 0;
  // Writes all of bytes; blocks until the terminal has taken them.
  virtual void write(std::string_view bytes) = 0;
  // Moves bytes that have arrived into buffer and returns how many, 0 when none. Never waits.
  virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
  // Blocks until input can be read, the terminal asks for attention (disturbed), or the clock
  // reaches until; without until, for as long as it takes. forKey: the program waits for a key,
  // not for time.
  virtual void wait(std::optional<Millis> until, bool forKey) = 0;
  // The monotonic clock.
  virtual Millis now() = 0;
  // The terminal's size now.
  virtual TerminalSize size() = 0;
  // Whether what the terminal shows can no longer be known since the last call (it was resized,
  // or stopped and resumed).
  virtual bool disturbed() = 0;
  // Writes the last bytes and gives the terminal back as it was found; nothing once done.
  virtual void end(std::string_view lastBytes) = 0;
  // For a screen reader, each time the program waits for a key: what to say (UTF-8 lines, empty
  // when nothing new is shown) and the whole screen's text. Never waits. A terminal has its own
  // screen reader and ignores it.
  virtual void announce(std::string_view, std::string_view) {}
  // Whether announce() reaches a listener; when not, the screen is not read for it at all.
  virtual bool announces() const { return false; }
};

}  // namespace platform
