#include "platform/web/web_speaker.hpp"

#include <cmath>

#include "platform/web/page_bridge.hpp"

namespace platform::web {

namespace {

// Room for the browser's timers and the audio thread's buffers, as the live speaker keeps.
constexpr double kLatencyMs = 30;
// Drift further than this between the audio clock and the page's clock moves the map at the
// next silence.
constexpr std::int64_t kDriftTolerance = 10 * audio::kSamplesPerMs;
constexpr double kFullScale = 32768;

double seconds(std::int64_t samples) {
  return static_cast<double>(samples) / audio::kSampleRate;
}

}  // namespace

void WebSpeaker::tone(Millis at, int hz) {
  if (!on_) return;
  double clock = gallows_audio_clock();
  if (clock < 0) return;
  if (!map_) map_.emplace(kDriftTolerance);
  std::int64_t wanted = std::llround((clock * 1000 + kLatencyMs) * audio::kSamplesPerMs);
  for (const audio::NoteAction& a : schedule_.take(map_->place(at, hz, wanted))) {
    double from = a.kind == audio::NoteAction::start ? audio::kLevel : a.from;
    gallows_note(a.kind, seconds(a.at), a.hz, seconds(a.until), from / kFullScale,
                 a.to / kFullScale);
  }
}

}  // namespace platform::web
