#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/tone_renderer.hpp"

namespace audio_test {

using platform::audio::kLevel;
using platform::audio::kSampleRate;

// A stretch of one tone in rendered samples.
struct Segment {
  std::int64_t start;
  std::int64_t length;
  int hz;
};

// The lengths of the runs of equal sign in a stretch: each run is one half-period.
inline std::vector<std::int64_t> halfPeriods(std::span<const std::int16_t> samples) {
  std::vector<std::int64_t> runs;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i == 0 || (samples[i] > 0) != (samples[i - 1] > 0)) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

// Where the edges of a tone from phase 0 fall: sample n is high while 2 n hz / rate is even, so
// edge k is at the first n with 2 n hz >= k rate. The last half-period may be cut short.
inline std::vector<std::int64_t> idealHalfPeriods(int hz, std::int64_t length) {
  std::vector<std::int64_t> runs;
  for (std::int64_t k = 1, from = 0; from < length; ++k) {
    std::int64_t edge = std::min(length, (k * kSampleRate + 2 * hz - 1) / (2 * hz));
    runs.push_back(edge - from);
    from = edge;
  }
  return runs;
}

// Every half-period of the stretch as long as the frequency puts it, or what is off.
inline std::string edgeFault(std::span<const std::int16_t> samples, int hz) {
  std::vector<std::int64_t> runs = halfPeriods(samples);
  std::vector<std::int64_t> ideal = idealHalfPeriods(hz, static_cast<std::int64_t>(samples.size()));
  for (std::size_t i = 0; i < runs.size() && i < ideal.size(); ++i) {
    if (runs[i] != ideal[i]) {
      return "half-period " + std::to_string(i) + " of " + std::to_string(runs[i]) +
             " samples, not " + std::to_string(ideal[i]);
    }
  }
  if (runs.size() != ideal.size()) {
    return std::to_string(runs.size()) + " half-periods, not " + std::to_string(ideal.size());
  }
  return "";
}

// What is wrong with a tone's stretch, or empty: every sample at full level, phase 0 at its
// start, two edges per period where it holds whole periods, and each edge where the frequency
// puts it.
inline std::string segmentFault(std::span<const std::int16_t> all, const Segment& s) {
  auto samples = all.subspan(s.start, s.length);
  for (std::int16_t v : samples) {
    if (std::abs(v) != kLevel) return "a sample below full level";
  }
  if (samples.front() != kLevel) return "not at phase 0";
  if (s.length * s.hz % kSampleRate == 0) {
    std::int64_t periods = s.length * s.hz / kSampleRate;
    std::size_t edges = halfPeriods(samples).size();
    if (static_cast<std::int64_t>(edges) != 2 * periods) {
      return std::to_string(edges) + " half-periods, not " + std::to_string(2 * periods);
    }
  }
  return edgeFault(samples, s.hz);
}

}  // namespace audio_test
