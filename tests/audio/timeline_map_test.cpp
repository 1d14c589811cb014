#include "platform/audio/timeline_map.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform::audio {
namespace {

// A monotonic clock reading of a long-running machine, with a fraction of a millisecond.
constexpr Millis kBoot = 86'400'123.456789;

TEST(TimelineMap, WholeMillisecondsAreWholeSamplesFromAnyClock) {
  TimelineMap map(TimelineMap::kNeverMove);
  EXPECT_EQ(map.place(kBoot, 50, 24).at, 24);
  Millis at = kBoot;
  for (int step = 1; step <= 573; ++step) {
    at += 2;
    EXPECT_EQ(map.place(at, 50 + step % 191 * 5, 0).at, 24 + step * 96);
  }
  // A long silence on the timeline is kept as it is.
  EXPECT_EQ(map.place(at, 0, 0).at, 24 + 573 * 96);
  EXPECT_EQ(map.place(at + 60'000, 1000, 0).at, 24 + 573 * 96 + 60'000 * 48);
}

TEST(TimelineMap, MovesToTheDeviceOnlyAfterASilenceAndBeyondTheTolerance) {
  struct Case {
    const char* what;
    Millis silenceMs;
    std::int64_t drift;  // where the device wants the tone, against the fixed map
    std::int64_t moved;  // how far the tone lands from the fixed map
  };
  const std::vector<Case> cases{
      {"drift within the tolerance", 100, 480, 0},
      {"drift behind, within the tolerance", 100, -480, 0},
      {"drift beyond the tolerance", 100, 481, 481},
      {"drift behind, beyond the tolerance", 100, -600, -600},
      {"too short a silence", TimelineMap::kMoveAfterSilenceMs - 1, 600, 0},
      {"just long enough a silence", TimelineMap::kMoveAfterSilenceMs, 600, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimelineMap map(480);
    EXPECT_EQ(map.place(kBoot, 1000, 5000).at, 5000);
    // Within a sound the device's wishes change nothing: the tone keeps its 25 ms.
    EXPECT_EQ(map.place(kBoot + 25, 0, 99999).at, 5000 + 1200);
    std::int64_t fixed = 5000 + (25 + static_cast<std::int64_t>(c.silenceMs)) * 48;
    EXPECT_EQ(map.place(kBoot + 25 + c.silenceMs, 440, fixed + c.drift).at, fixed + c.moved);
    EXPECT_EQ(map.place(kBoot + 26 + c.silenceMs, 0, 0).at, fixed + c.moved + 48);
  }
}

TEST(TimelineMap, NeverPlacesAChangeBeforeAnEarlierOne) {
  TimelineMap map(480);
  EXPECT_EQ(map.place(kBoot, 1000, 5000).at, 5000);
  EXPECT_EQ(map.place(kBoot + 100, 0, 0).at, 5000 + 4800);
  // The device now wants the next tone far earlier than the last change.
  EXPECT_EQ(map.place(kBoot + 150, 500, 1000).at, 5000 + 4800);
  EXPECT_EQ(map.place(kBoot + 152, 0, 0).at, 5000 + 4800 + 96);
}

}  // namespace
}  // namespace platform::audio
