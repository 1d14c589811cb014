#include "platform/audio/timeline_map.hpp"

#include <algorithm>
#include <cmath>

namespace platform::audio {

ToneEvent TimelineMap::place(Millis at, int hz, std::int64_t wanted) {
  // Stamps are relative to the anchor before scaling, so whole milliseconds on a clock of any
  // size stay whole numbers of samples.
  std::int64_t mapped = anchorSample_ + std::llround((at - anchorMs_) * kSamplesPerMs);
  bool afterSilence = !sounding_ && at - silentSince_ >= kMoveAfterSilenceMs;
  bool drifted = mapped > wanted ? mapped - wanted > tolerance_ : wanted - mapped > tolerance_;
  if (!anchored_ || (hz > 0 && afterSilence && drifted)) {
    anchorMs_ = at;
    anchorSample_ = std::max(wanted, last_);
    anchored_ = true;
    mapped = anchorSample_;
  }
  last_ = std::max(mapped, last_);
  if (hz > 0) {
    sounding_ = true;
  } else if (sounding_) {
    sounding_ = false;
    silentSince_ = at;
  }
  return {last_, hz};
}

}  // namespace platform::audio
