#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace platform {

// The keyboard buffer of DOS key codes. An extended key is the pair 0, scan code. Bounded, so a
// flood of pasted input cannot grow memory: a key that does not fit is dropped whole.
class KeyQueue {
 public:
  static constexpr int kCapacity = 64;

  // Adds one key (one code, or the pair 0 and scan code); false, with nothing added, when it
  // does not fit.
  bool push(std::span<const std::uint8_t> key);
  bool pushCode(std::uint8_t code) { return push(std::span<const std::uint8_t>(&code, 1)); }
  bool empty() const { return count_ == 0; }
  int size() const { return count_; }
  std::uint8_t pop();
  void clear() { head_ = count_ = 0; }

 private:
  std::array<std::uint8_t, kCapacity> codes_{};
  int head_ = 0;
  int count_ = 0;
};

}  // namespace platform
