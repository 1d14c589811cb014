#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace platform::audio {

constexpr int kSampleRate = 48000;
constexpr int kSamplesPerMs = kSampleRate / 1000;
constexpr std::int16_t kLevel = 8192;  // a quarter of full scale: -12 dBFS
// Fades in before a tone that follows silence and out after a tone that stops, so a tone keeps
// all its own samples at full level: a 1 ms click stays 48 samples.
constexpr int kRampSamples = 24;

// The speaker changes at a sample position; hz 0 is silence.
struct ToneEvent {
  std::int64_t at = 0;
  int hz = 0;
};

// Renders speaker changes as a square wave, each tone starting at phase 0. The samples depend
// only on the events, never on how many are asked for at once, provided each event can be taken
// from the source kRampSamples before its position (the fade-in looks that far ahead).
// A Source offers `const ToneEvent* peek()` and `void pop()`, events in order of position.
class ToneRenderer {
 public:
  template <typename Source>
  void render(std::span<std::int16_t> out, Source& source) {
    for (std::int16_t& sample : out) {
      while (const ToneEvent* event = source.peek()) {
        if (event->at > position_ + kRampSamples) break;
        queue(*event);
        source.pop();
      }
      sample = next();
    }
  }

  // The position of the next sample to render.
  std::int64_t position() const { return position_; }
  // Events that arrived after their position had been rendered; each took effect at once.
  std::int64_t lateEvents() const { return lateEvents_; }

 private:
  void queue(ToneEvent event);
  std::int16_t next();
  void apply(int hz);
  int silenceLevel() const;

  // Events taken but not yet reached; at most one per position of the look-ahead.
  std::array<ToneEvent, kRampSamples + 1> pending_{};
  int pendingFirst_ = 0;
  int pendingCount_ = 0;

  std::int64_t position_ = 0;
  std::int64_t lateEvents_ = 0;
  int hz_ = 0;                  // the tone sounding, 0 in silence
  std::int64_t toneStart_ = 0;  // where it started, at phase 0
  std::int64_t silenceStart_ = 0;
  int releaseFrom_ = 0;  // the last sample of the tone that stopped
  int lastSample_ = 0;
};

}  // namespace platform::audio
