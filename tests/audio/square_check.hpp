#pragma once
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

// What is wrong with a tone's stretch, or empty: every sample at full level, phase 0 at its
// start, and where it holds whole periods, two edges per period, each half-period as long as
// the frequency says.
inline std::string segmentFault(std::span<const std::int16_t> all, const Segment& s) {
  auto samples = all.subspan(s.start, s.length);
  for (std::int16_t v : samples) {
    if (std::abs(v) != kLevel) return "a sample below full level";
  }
  if (samples.front() != kLevel) return "not at phase 0";
  if (s.length * s.hz % kSampleRate != 0) return "";
  std::int64_t periods = s.length * s.hz / kSampleRate;
  std::vector<std::int64_t> runs = halfPeriods(samples);
  if (static_cast<std::int64_t>(runs.size()) != 2 * periods) {
    return std::to_string(runs.size()) + " half-periods, not " + std::to_string(2 * periods);
  }
  if (kSampleRate % (2 * s.hz) == 0) {
    for (std::int64_t run : runs) {
      if (run != kSampleRate / (2 * s.hz)) return "a half-period of " + std::to_string(run);
    }
  }
  return "";
}

}  // namespace audio_test
