#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "platform/device.hpp"
#include "platform/key_queue.hpp"

namespace platform::tty {

// Turns the bytes a terminal sends into DOS key codes: printable ASCII as is, UTF-8 to CP437,
// Enter 13, Backspace 8, a lone Escape 27, cursor and function keys as 0 and their scan code.
// Pure: bytes and their arrival time in, codes out. A sequence it does not know is dropped whole.
class KeyDecoder {
 public:
  explicit KeyDecoder(Millis escapeTimeout = 30);

  // Bytes that arrived at `at`. Each complete key goes into `keys` (dropped whole when full).
  void feed(std::span<const std::uint8_t> bytes, Millis at, KeyQueue& keys);
  // When a pending Escape or unfinished sequence must be settled, if any is pending.
  std::optional<Millis> deadline() const;
  // Called once the deadline has passed with nothing more arriving: settles what is pending.
  void expire(Millis now, KeyQueue& keys);
};

}  // namespace platform::tty
