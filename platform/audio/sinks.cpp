#include "platform/audio/sinks.hpp"

#include <cerrno>
#include <cstring>
#include <string>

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

std::unique_ptr<Speaker> openSpeaker(std::string_view setting, std::string& refusal) {
  if (setting == "off") return std::make_unique<Silence>();
  constexpr std::string_view kWav = "wav:";
  if (setting.starts_with(kWav)) {
    std::string path(setting.substr(kWav.size()));
    std::unique_ptr<WavSpeaker> recorder = WavSpeaker::create(path);
    if (!recorder) refusal = "cannot record the sound into " + path + ": " + std::strerror(errno);
    return recorder;
  }
  return orSilence(openLiveSpeaker());
}

}  // namespace platform::audio
