#include "platform/audio/sinks.hpp"

#include <string>

#include "platform/audio/background_speaker.hpp"
#include "platform/audio/live_speaker.hpp"
#include "platform/audio/wav_speaker.hpp"

namespace platform::audio {

namespace {

class Silence final : public Speaker {
 public:
  void tone(Millis, int) override {}
};

std::unique_ptr<Speaker> orSilence(std::unique_ptr<Speaker> speaker) {
  if (speaker) return speaker;
  return std::make_unique<Silence>();
}

}  // namespace

std::unique_ptr<Speaker> openSpeaker(std::string_view setting) {
  if (setting == "off") return std::make_unique<Silence>();
  constexpr std::string_view kWav = "wav:";
  if (setting.starts_with(kWav)) {
    return orSilence(WavSpeaker::create(std::string(setting.substr(kWav.size()))));
  }
  return std::make_unique<BackgroundSpeaker>(
      []() -> std::unique_ptr<Speaker> { return openLiveSpeaker(); });
}

}  // namespace platform::audio
