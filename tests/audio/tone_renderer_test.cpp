/*
 * Checks that ToneRenderer turns ToneEvents, each a sample position and a frequency with 0 for
 * silence, into exact 16-bit samples. Scripts of steps become events through eventsOf. renderAll
 * feeds those events from a deque in fixed chunks, and square_check's segmentFault judges each
 * tone's stretch. Other tests compare renders across chunk sizes, against a live path through
 * SpscRing with jittered push times, and where fades overlap.
 */
#include "platform/audio/tone_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <vector>

#include "platform/audio/spsc_ring.hpp"
#include "tests/audio/square_check.hpp"

namespace platform::audio {
namespace {

using audio_test::Segment;
using audio_test::segmentFault;

// One tone of hz lasting ms; stopAfter adds a silence event at its end, so the next tone begins
// from a fade.
struct Step {
  int hz;
  int ms;
  bool stopAfter = false;
};

struct Script {
  const char* name;
  std::vector<Step> steps;
  // For example, tick is 3 + 3 + 3 = 9 ms, which at 48 samples per ms is 432 samples.
  std::int64_t soundingSamples;  // from the first tone's start to the last one's end
};

// Counts down inclusively: fall gives (1000 - 50) / 10 + 1 = 96 steps of 7 ms, 672 ms or 32256
// samples.
std::vector<Step> descending(int from, int to, int by, int ms) {
  std::vector<Step> steps;
  for (int hz = from; hz >= to; hz -= by) steps.push_back({hz, ms});
  return steps;
}

// Each sweep is 191 steps of 2 ms (382 ms), and three sweeps give 55008 samples. Only the last
// step of a sweep can stop.
std::vector<Step> sweeps(int count, bool stopAfterEach) {
  std::vector<Step> steps;
  for (int sweep = 0; sweep < count; ++sweep) {
    for (int hz = 50; hz <= 1000; hz += 5) steps.push_back({hz, 2});
    steps.back().stopAfter = stopAfterEach;
  }
  return steps;
}

// 500 Hz down to 100 Hz gives 9 steps of 25 ms, each followed by silence: 10800 samples.
std::vector<Step> slide() {
  std::vector<Step> steps;
  for (int hz = 500; hz > 50; hz -= 50) steps.push_back({hz, 25, true});
  return steps;
}

// Built once on first use and shared by every test.
const std::vector<Script>& scripts() {
  static const std::vector<Script> table{
      {"click", {{1000, 1}}, 48},
      {"tick", {{1800, 3}, {1600, 3}, {1000, 3}}, 432},
      {"kidsBuzz", {{50, 100}}, 4800},
      {"partyBuzz", {{100, 200}, {50, 400}}, 28800},
      {"slide", slide(), 10800},
      {"trapdoor", {{2000, 10}, {1000, 25}}, 1680},
      {"fall", descending(1000, 50, 10, 7), 32256},
      {"kidsFanfare", sweeps(3, false), 55008},
      {"partyFanfare", sweeps(3, true), 55008},
  };
  return table;
}

// Events in order of position, as a renderer's source.
struct EventList {
  std::deque<ToneEvent> events;
  // Offers the same peek and pop pair as SpscRing, so render takes either as its source.
  const ToneEvent* peek() const { return events.empty() ? nullptr : &events.front(); }
  void pop() { events.pop_front(); }
};

// A script's events from a start in whole milliseconds, and the stretch each tone holds.
std::vector<ToneEvent> eventsOf(const Script& script, std::int64_t startMs,
                                std::vector<Segment>* segments = nullptr) {
  std::vector<ToneEvent> events;
  std::int64_t ms = startMs;
  for (const Step& step : script.steps) {
    // Positions are whole milliseconds times kSamplesPerMs, so every event lands on a whole
    // sample.
    events.push_back({ms * kSamplesPerMs, step.hz});
    if (segments) segments->push_back({ms * kSamplesPerMs, step.ms * kSamplesPerMs, step.hz});
    ms += step.ms;
    if (step.stopAfter) events.push_back({ms * kSamplesPerMs, 0});
  }
  // The closing silence is always added, so a script whose last step stops ends with two silences
  // at the same position.
  events.push_back({ms * kSamplesPerMs, 0});
  return events;
}

std::vector<std::int16_t> renderAll(const std::vector<ToneEvent>& events, std::size_t chunk) {
  EventList source{{events.begin(), events.end()}};
  // Room past the last event for a fifth of a second, to hold the fade-out and trailing zeros.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(events.back().at) +
                                    2 * kSampleRate / 10);
  ToneRenderer renderer;
  // One renderer spans all the calls, so its phase and fade state carry across chunk edges; the
  // last chunk is cut short by min.
  for (std::size_t at = 0; at < samples.size(); at += chunk) {
    std::size_t count = std::min(chunk, samples.size() - at);
    renderer.render(std::span(samples).subspan(at, count), source);
  }
  return samples;
}

TEST(ToneRenderer, RendersEveryScriptToTheSample) {
  for (const Script& script : scripts()) {
    SCOPED_TRACE(script.name);
    std::vector<Segment> segments;
    // Starting at 10 ms leaves room before the first tone for its fade-in and the silent sample
    // checked before it.
    std::vector<ToneEvent> events = eventsOf(script, 10, &segments);
    std::vector<std::int16_t> samples = renderAll(events, 4096);
    std::int64_t start = segments.front().start;
    std::int64_t end = segments.back().start + segments.back().length;
    EXPECT_EQ(end - start, script.soundingSamples);
    for (const Segment& segment : segments) {
      EXPECT_EQ(segmentFault(samples, segment), "") << segment.hz << " Hz at " << segment.start;
    }
    // The fades lie outside the tones: kRampSamples each, rising before and falling after.
    EXPECT_EQ(samples[start - kRampSamples - 1], 0);
    EXPECT_GT(samples[start - kRampSamples], 0);
    EXPECT_GT(samples[start - 1], samples[start - kRampSamples]);
    EXPECT_LT(samples[start - 1], kLevel);
    // The first sample after the tone is already below full level, because the fade-out has
    // started.
    EXPECT_LT(std::abs(samples[end]), kLevel);
    EXPECT_NE(samples[end + kRampSamples - 1], 0);
    EXPECT_EQ(samples[end + kRampSamples], 0);
  }
}

std::vector<ToneEvent> allScripts() {
  std::vector<ToneEvent> events;
  std::int64_t startMs = 3;
  for (const Script& script : scripts()) {
    std::vector<ToneEvent> more = eventsOf(script, startMs);
    events.insert(events.end(), more.begin(), more.end());
    // Whole milliseconds divide exactly; each script starts 1 ms after the previous one's final
    // silence.
    startMs = more.back().at / kSamplesPerMs + 1;  // gaps down to 1 ms, where the fades meet
  }
  return events;
}

TEST(ToneRenderer, SameSamplesWhateverTheBufferSize) {
  std::vector<ToneEvent> events = allScripts();
  // A chunk longer than the buffer means a single render call, which serves as the reference.
  std::vector<std::int16_t> whole = renderAll(events, events.back().at + kSampleRate);
  // 7 divides no event spacing, so chunk edges fall mid-tone and mid-fade.
  for (std::size_t chunk : {1, 7, 256, 4096}) {
    EXPECT_EQ(renderAll(events, chunk), whole) << chunk;
  }
}

// The live path: the program pushes each change into the ring some time before the callback
// needs it, never more than the latency before; the callback renders a buffer at a time.
std::vector<std::int16_t> renderLive(const std::vector<ToneEvent>& events, std::size_t chunk,
                                     std::int64_t latency, std::int64_t maxJitter,
                                     std::int64_t* late) {
  // A fixed seed keeps the push times the same on every run.
  std::mt19937 random(7);
  std::vector<std::int64_t> pushAt;
  for (const ToneEvent& event : events) {
    std::int64_t jitter = std::uniform_int_distribution<std::int64_t>(0, maxJitter)(random);
    // Each push is due up to latency before its event plus jitter, but never before the previous
    // push, so the ring keeps event order.
    pushAt.push_back(
        std::max<std::int64_t>(pushAt.empty() ? 0 : pushAt.back(), event.at - latency + jitter));
  }
  SpscRing<ToneEvent, 4096> ring;
  ToneRenderer renderer;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(events.back().at) +
                                    2 * kSampleRate / 10);
  std::size_t next = 0;
  for (std::size_t at = 0; at < samples.size(); at += chunk) {
    // Everything due by this chunk's first sample is pushed before the chunk is rendered.
    while (next < events.size() && pushAt[next] <= static_cast<std::int64_t>(at)) {
      ring.push(events[next++]);
    }
    renderer.render(std::span(samples).subspan(at, std::min(chunk, samples.size() - at)), ring);
  }
  *late = renderer.lateEvents();
  return samples;
}

TEST(ToneRenderer, SameSamplesWhateverTheJitterBelowTheLatency) {
  std::vector<ToneEvent> events = allScripts();
  std::vector<std::int16_t> exact = renderAll(events, 4096);
  constexpr std::int64_t kLatency = 30 * kSamplesPerMs;
  for (std::size_t chunk : {1, 7, 240, 256}) {
    SCOPED_TRACE(chunk);
    std::int64_t late = -1;
    // With this jitter the latest push comes kRampSamples + chunk before its event. It is then
    // already in the ring when the chunk holding its fade-in start is rendered.
    std::int64_t jitter = kLatency - kRampSamples - static_cast<std::int64_t>(chunk);
    EXPECT_EQ(renderLive(events, chunk, kLatency, jitter, &late), exact);
    EXPECT_EQ(late, 0);
  }
}

TEST(ToneRenderer, ChangesPastTheLatencyCountAsLate) {
  std::vector<ToneEvent> events = allScripts();
  std::int64_t late = 0;
  // With no latency, events arrive up to 96 samples after their position. By then their fade-in
  // has begun, so they count as late.
  renderLive(events, 240, 0, 96, &late);
  EXPECT_GT(late, 0);
}

TEST(ToneRenderer, FadesMeetWithoutPassingFullLevel) {
  // A stop and a new tone one sample apart: the fade-out and fade-in overlap.
  std::vector<ToneEvent> events{{100, 1000}, {148, 0}, {149, 1000}, {197, 0}};
  std::vector<std::int16_t> samples = renderAll(events, 64);
  // Even where the two fades add up, no sample goes past full level.
  for (std::int16_t v : samples) EXPECT_LE(std::abs(v), kLevel);
  EXPECT_EQ(segmentFault(samples, {100, 48, 1000}), "");
  EXPECT_EQ(segmentFault(samples, {149, 48, 1000}), "");
}

}  // namespace
}  // namespace platform::audio
