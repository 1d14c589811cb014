#include "platform/audio/wav_speaker.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace platform::audio {

std::unique_ptr<WavSpeaker> WavSpeaker::create(const std::string& path) {
  std::unique_ptr<WavSpeaker> speaker(new WavSpeaker());
  if (!speaker->file_.create(path)) return nullptr;
  return speaker;
}

WavSpeaker::~WavSpeaker() {
  if (!stamped_) return;
  if (last_.hz > 0) pending_.events.push_back({last_.at, 0});
  renderUntil(last_.at + kRampSamples);
  file_.close();
}

void WavSpeaker::tone(Millis at, int hz) {
  // Every earlier event is known, so the samples before this one's fade-in are final.
  last_ = map_.place(at, hz, kRampSamples);
  stamped_ = true;
  renderUntil(last_.at - kRampSamples);
  pending_.events.push_back(last_);
}

void WavSpeaker::renderUntil(std::int64_t end) {
  std::array<std::int16_t, 4096> buffer;
  while (renderer_.position() < end) {
    auto count =
        static_cast<std::size_t>(std::min<std::int64_t>(end - renderer_.position(), buffer.size()));
    std::span<std::int16_t> chunk(buffer.data(), count);
    renderer_.render(chunk, pending_);
    file_.append(chunk);
  }
}

}  // namespace platform::audio
