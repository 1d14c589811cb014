/*
 * Turns each change of frequency into stop, start and ramp actions, remembering the sounding
 * frequency, where its wave started and where the last tone stopped.
 */
#include "platform/audio/note_schedule.hpp"

#include <algorithm>

namespace platform::audio {

int squareSample(int hz, std::int64_t samples) {
  std::int64_t halfPeriods = 2 * samples * hz / kSampleRate;
  return halfPeriods % 2 == 0 ? kLevel : -kLevel;
}

std::vector<NoteAction> NoteSchedule::take(ToneEvent event) {
  std::vector<NoteAction> actions;
  // A repeat of the sounding frequency, silence after silence included, yields no actions.
  if (event.hz == hz_) return actions;
  if (hz_ > 0) {
    actions.push_back({NoteAction::stop, event.at});
    if (event.hz == 0) {
      // The fade-out begins at the last sample the wave played, one before the stop, counted from
      // the wave's start.
      int last = squareSample(hz_, event.at - start_ - 1);
      actions.push_back({NoteAction::ramp, event.at, 0, event.at + kRampSamples, last, 0});
      end_ = event.at;
    }
  } else if (event.hz > 0) {
    // The fade-in begins no earlier than the silence; over a fade-out the two levels add up.
    std::int64_t from = std::max(event.at - kRampSamples, end_);
    if (from < event.at) {
      actions.push_back({NoteAction::ramp, from, 0, event.at, 0, kLevel});
    }
  }
  if (event.hz > 0) {
    actions.push_back({NoteAction::start, event.at, event.hz});
    start_ = event.at;
  }
  hz_ = event.hz;
  return actions;
}

}  // namespace platform::audio
