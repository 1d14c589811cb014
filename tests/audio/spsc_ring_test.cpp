/*
 * Checks SpscRing's push, peek and pop. Used alone with 4 slots, the ring must refuse a push when
 * full and keep its order as positions wrap. Across a producer thread and the test thread, it must
 * hand over every item exactly once, in order.
 */
#include "platform/audio/spsc_ring.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace platform::audio {
namespace {

TEST(SpscRing, RefusesWhenFullAndKeepsOrderAcrossTheWrap) {
  SpscRing<int, 4> ring;
  int next = 0;
  int expected = 0;
  // Each round refills the ring until push refuses and then takes 3 items, so one item carries
  // over. Five rounds push 16 items through 4 slots.
  for (int round = 0; round < 5; ++round) {
    while (ring.push(next)) ++next;
    EXPECT_EQ(next - expected, 4);
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(ring.peek(), nullptr);
      EXPECT_EQ(*ring.peek(), expected++);
      ring.pop();
    }
  }
  // The item left from the last round empties the ring.
  ring.pop();
  EXPECT_EQ(ring.peek(), nullptr);
}

TEST(SpscRing, HandsEveryItemAcrossThreadsInOrder) {
  constexpr std::int64_t kItems = 200000;
  SpscRing<std::int64_t, 64> ring;
  std::thread producer([&] {
    // Retries each item until the consumer frees a slot, so no value is skipped.
    for (std::int64_t i = 0; i < kItems;) {
      if (ring.push(i)) ++i;
    }
  });
  std::int64_t expected = 0;
  // Spins until every item arrives; peek returns null while the ring is empty.
  while (expected < kItems) {
    if (const std::int64_t* item = ring.peek()) {
      ASSERT_EQ(*item, expected);
      ring.pop();
      ++expected;
    }
  }
  producer.join();
  EXPECT_EQ(ring.peek(), nullptr);
}

}  // namespace
}  // namespace platform::audio
