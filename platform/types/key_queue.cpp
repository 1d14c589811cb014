/*
 * A ring of kCapacity codes: push writes at head_ + count_ and pop reads at head_, both taken
 * modulo kCapacity.
 */
#include "platform/types/key_queue.hpp"

namespace platform {

bool KeyQueue::push(std::span<const std::uint8_t> key) {
  // Checked before any write, so a pair is never split.
  if (count_ + static_cast<int>(key.size()) > kCapacity) return false;
  for (std::uint8_t code : key) {
    codes_[(head_ + count_) % kCapacity] = code;
    ++count_;
  }
  return true;
}

std::uint8_t KeyQueue::pop() {
  if (count_ == 0) return 0;
  std::uint8_t code = codes_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return code;
}

}  // namespace platform
