/*
 * Checks that a NoteSchedule, given tone events one at a time, turns them into start, stop and
 * ramp actions. It also checks that squareSample gives the renderer's level at a sample offset.
 * The helper scheduled feeds one schedule every event in order, so the expected lists depend on
 * state kept between calls, such as which half-period a tone ends in.
 */
#include "platform/audio/note_schedule.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace platform::audio {

// googletest finds PrintTo by argument-dependent lookup, so it must sit in the NoteAction's own
// namespace to make failure messages show each action's fields.
void PrintTo(const NoteAction& a, std::ostream* os) {
  *os << "{kind " << a.kind << " at " << a.at << " hz " << a.hz << " until " << a.until << " from "
      << a.from << " to " << a.to << "}";
}

namespace {

constexpr int R = kRampSamples;

// Positional braces: start fills kind, at and hz, and stop fills only kind and at. Ramp passes 0
// for hz so that its values reach until, from and to.
NoteAction start(std::int64_t at, int hz) {
  return {NoteAction::start, at, hz};
}
NoteAction stop(std::int64_t at) {
  return {NoteAction::stop, at};
}
NoteAction ramp(std::int64_t at, std::int64_t until, int from, int to) {
  return {NoteAction::ramp, at, 0, until, from, to};
}

// Concatenates what take returns for each event, in order; events that change nothing add no
// actions.
std::vector<NoteAction> scheduled(const std::vector<ToneEvent>& events) {
  NoteSchedule schedule;
  std::vector<NoteAction> all;
  for (const ToneEvent& e : events) {
    std::vector<NoteAction> some = schedule.take(e);
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

TEST(NoteSchedule, TonesStartAndStopAtTheirPositionsWithFadesOutsideThem) {
  struct Case {
    const char* what;
    std::vector<ToneEvent> events;
    std::vector<NoteAction> actions;
  };
  // At 1000 Hz a period is 48 samples, so the 48-sample click ends in its low half and fades from
  // -kLevel, while the 12-sample tone ends high. The 999 passed to squareSample is the last sample
  // offset of a 1000-sample tone. In the fourth case the fade-in spans only the 10 silent samples
  // from 2000 to 2010.
  const std::vector<Case> cases{
      {"a 1 ms click of 1000 Hz: one whole period, so it fades out from the low level",
       {{4800, 1000}, {4848, 0}},
       {ramp(4800 - R, 4800, 0, kLevel), start(4800, 1000), stop(4848),
        ramp(4848, 4848 + R, -kLevel, 0)}},
      {"a tone that stops within its first half period fades out from the high level",
       {{480, 1000}, {492, 0}},
       {ramp(480 - R, 480, 0, kLevel), start(480, 1000), stop(492), ramp(492, 492 + R, kLevel, 0)}},
      {"a change of pitch switches at once, without fades",
       {{1000, 440}, {2000, 880}, {3000, 0}},
       {ramp(1000 - R, 1000, 0, kLevel), start(1000, 440), stop(2000), start(2000, 880), stop(3000),
        ramp(3000, 3000 + R, squareSample(880, 999), 0)}},
      {"a tone soon after another fades in only over the silence between them",
       {{1000, 500}, {2000, 0}, {2010, 500}},
       {ramp(1000 - R, 1000, 0, kLevel), start(1000, 500), stop(2000),
        ramp(2000, 2000 + R, squareSample(500, 999), 0), ramp(2000, 2010, 0, kLevel),
        start(2010, 500)}},
      {"silence and the same pitch again change nothing",
       {{100, 0}, {1000, 700}, {1500, 700}, {2000, 0}, {2100, 0}},
       {ramp(1000 - R, 1000, 0, kLevel), start(1000, 700), stop(2000),
        ramp(2000, 2000 + R, squareSample(700, 999), 0)}},
  };
  // Each case gets a fresh schedule through scheduled; c.what labels a mismatch.
  for (const Case& c : cases) EXPECT_EQ(scheduled(c.events), c.actions) << c.what;
}

TEST(NoteSchedule, SquareSampleFollowsTheRendererHalfPeriods) {
  // 1000 Hz at 48 kHz: 24 samples high, then 24 low.
  EXPECT_EQ(squareSample(1000, 0), kLevel);
  // Offset 23 is the last high sample, 24 the first low one, and 48 starts the second period high
  // again.
  EXPECT_EQ(squareSample(1000, 23), kLevel);
  EXPECT_EQ(squareSample(1000, 24), -kLevel);
  EXPECT_EQ(squareSample(1000, 47), -kLevel);
  EXPECT_EQ(squareSample(1000, 48), kLevel);
}

}  // namespace
}  // namespace platform::audio
