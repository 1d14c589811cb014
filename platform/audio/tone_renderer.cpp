/*
 * Turns speaker changes into samples one at a time. queue keeps events taken ahead of time in a
 * ring, in order of position. next applies each event whose position has come, then draws either
 * the current tone's square wave or the silence level, which blends a stopped tone's fading tail
 * with the fade-in toward the next queued tone.
 */
#include "platform/audio/tone_renderer.hpp"

#include <algorithm>

namespace platform::audio {

void ToneRenderer::queue(ToneEvent event) {
  if (event.at < position_) {
    ++lateEvents_;
    event.at = position_;
  }
  if (pendingCount_ > 0) {
    ToneEvent& last = pending_[(pendingFirst_ + pendingCount_ - 1) % pending_.size()];
    event.at = std::max(event.at, last.at);
    // Two changes at one position: the first lasts no sample, so only the second counts.
    if (event.at == last.at) {
      last.hz = event.hz;
      return;
    }
  }
  pending_[(pendingFirst_ + pendingCount_) % pending_.size()] = event;
  ++pendingCount_;
}

void ToneRenderer::apply(int hz) {
  if (hz > 0) {
    hz_ = hz;
    toneStart_ = position_;
  } else if (hz_ > 0) {
    hz_ = 0;
    silenceStart_ = position_;
    releaseFrom_ = lastSample_;
  }
}

int ToneRenderer::silenceLevel() const {
  int level = 0;
  std::int64_t sinceStop = position_ - silenceStart_;
  if (sinceStop < kRampSamples) {
    level += static_cast<int>(releaseFrom_ * (kRampSamples - sinceStop) / (kRampSamples + 1));
  }
  for (int i = 0; i < pendingCount_; ++i) {
    const ToneEvent& event = pending_[(pendingFirst_ + i) % pending_.size()];
    if (event.hz == 0) continue;
    std::int64_t ahead = event.at - position_;
    // An event 24 samples ahead adds kLevel/25 and one a sample ahead 24/25 of it, so the level
    // climbs toward the tone; only the first sounding event counts.
    level += static_cast<int>(kLevel * (kRampSamples + 1 - ahead) / (kRampSamples + 1));
    break;
  }
  return std::clamp(level, -int{kLevel}, int{kLevel});
}

std::int16_t ToneRenderer::next() {
  while (pendingCount_ > 0 && pending_[pendingFirst_].at <= position_) {
    apply(pending_[pendingFirst_].hz);
    pendingFirst_ = (pendingFirst_ + 1) % static_cast<int>(pending_.size());
    --pendingCount_;
  }
  if (hz_ > 0) {
    // At 1000 Hz, 30 samples in gives 2*30*1000/48000 = 1 half period, so the sample is -kLevel.
    std::int64_t halfPeriods = 2 * (position_ - toneStart_) * hz_ / kSampleRate;
    lastSample_ = halfPeriods % 2 == 0 ? kLevel : -kLevel;
  } else {
    lastSample_ = silenceLevel();
  }
  ++position_;
  return static_cast<std::int16_t>(lastSample_);
}

}  // namespace platform::audio
