#pragma once
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>

namespace platform::audio {

// A fixed ring from one producer thread to one consumer thread: no lock, no allocation, no
// system call, so the audio callback may read it.
template <typename T, std::size_t Capacity>
class SpscRing {
  static_assert(std::has_single_bit(Capacity), "the capacity must be a power of two");
  static_assert(std::atomic<std::size_t>::is_always_lock_free);

 public:
  // Producer: false when the ring is full and the item was not added.
  bool push(const T& item) {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
    items_[tail % Capacity] = item;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer: the oldest item, or null when the ring is empty.
  const T* peek() const {
    std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return nullptr;
    return &items_[head % Capacity];
  }

  // Consumer: drops the item peek returned.
  void pop() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

 private:
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
  std::array<T, Capacity> items_{};
};

}  // namespace platform::audio
