#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/audio/tone_renderer.hpp"

namespace platform::audio {

// What a sink that plays notes rather than samples (the browser's oscillators) is told to do, at
// sample positions of kSampleRate. The fades are the tone renderer's: a level that rises to the
// wave's first half before a tone that follows silence, and falls from the wave's last sample
// after a tone that stops, both outside the tone's own length.
struct NoteAction {
  enum Kind {
    start,  // a square wave of hz from `at`, at phase 0
    stop,   // the sounding wave ends at `at`
    ramp,   // a steady level going from `from` to `to` between `at` and `until`
  };
  Kind kind = start;
  std::int64_t at = 0;
  int hz = 0;
  std::int64_t until = 0;
  int from = 0, to = 0;  // in the renderer's sample units, kLevel at most
  bool operator==(const NoteAction&) const = default;
};

// Turns the speaker's changes, in order of position, into note actions.
class NoteSchedule {
 public:
  std::vector<NoteAction> take(ToneEvent event);

 private:
  int hz_ = 0;
  std::int64_t start_ = 0;
  std::int64_t end_ = std::numeric_limits<std::int64_t>::min();  // where the last tone stopped
};

// The sample a square wave of hz started at phase 0 has reached `samples` later: +kLevel in the
// first half of each period, -kLevel in the second.
int squareSample(int hz, std::int64_t samples);

}  // namespace platform::audio
