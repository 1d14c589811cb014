#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/device.hpp"
#include "platform/types/key_queue.hpp"

namespace platform::ansi {

// Turns the bytes a terminal sends into DOS key codes: printable ASCII as is, UTF-8 to CP437,
// Enter 13, Backspace 8, a lone Escape 27, cursor and function keys as 0 and their scan code, and
// each of them with Shift, Ctrl or Alt as the PC's BIOS gives it (Alt+N 0,49, Ctrl+Home 0,119).
// Pure: bytes and the time they were read in, codes out. A sequence it does not know is dropped
// whole, and so are a terminal's answers to queries: control strings (OSC, DCS, APC, PM, SOS,
// also in their 8-bit forms) to their BEL or ST however long they run and however late their
// parts come (a control byte, which no answer holds, ends one as the key it is), device
// attributes, mode and cursor position reports. What is pending (an Escape,
// an unfinished sequence) is settled when the clock passes the escape timeout with nothing read;
// bytes read after it continue it, since when they came cannot be told. A sequence dropped
// unfinished takes its tail with it, to its final byte.
class KeyDecoder {
 public:
  explicit KeyDecoder(Millis escapeTimeout = 30);

  // Bytes read at `at`. Each complete key goes into `keys` (dropped whole when full).
  void feed(std::span<const std::uint8_t> bytes, Millis at, KeyQueue& keys);
  // When a pending Escape or unfinished sequence must be settled, if one is pending.
  std::optional<Millis> deadline() const;
  // Settles what is pending, as the key it is or as nothing; for once the deadline has passed
  // with nothing more read.
  void expire(Millis now, KeyQueue& keys);

 private:
  // ESC and what followed it while the sequence is unfinished. Longer than any form a key takes;
  // a longer sequence is an answer (or garbage), passed over to its end.
  static constexpr std::size_t kMaxSequence = 32;
  // Of a sequence too long to hold, or the tail of one dropped unfinished, at most this many
  // bytes are passed over; what follows is read as keys again.
  static constexpr std::size_t kMaxSkipped = 4096;
  // What is being passed over: a sequence too long to hold, or the tail of one dropped
  // unfinished, to its final byte; a control string, to its BEL or ST.
  enum class Skipping { nothing, controlSequence, controlString };

  void take(std::uint8_t byte, Millis at, KeyQueue& keys);
  void skip(std::uint8_t byte, Millis at, KeyQueue& keys);
  void skipString(std::uint8_t byte, Millis at, KeyQueue& keys);
  void stopSkipping();
  void takePlain(std::uint8_t byte, Millis at, KeyQueue& keys);
  void takeControl(char32_t code, Millis at);
  void settle(KeyQueue& keys);

  Millis escapeTimeout_;
  std::array<std::uint8_t, kMaxSequence> sequence_{};
  std::size_t length_ = 0;
  Millis lastAt_ = 0;
  Skipping skipping_ = Skipping::nothing;
  std::size_t skipped_ = 0;
  bool stringEscape_ = false;    // the string's last byte was ESC, the start of ST
  bool backslashDue_ = false;    // a string ended at a lone ESC: a backslash next ends its ST
  std::uint8_t stringLast_ = 0;  // the string's last byte, to tell ST in UTF-8 (C2 9C)
  int stringUtf8Due_ = 0;        // continuation bytes of the string's UTF-8 character still due
  bool eightBitCsi_ = false;     // the sequence held began as the 8-bit CSI, no Alt+[
  // The UTF-8 character being read: its bits so far, continuation bytes still due, its length.
  char32_t utf8_ = 0;
  int utf8Due_ = 0;
  int utf8Length_ = 0;
};

}  // namespace platform::ansi
