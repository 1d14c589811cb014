/*
 * Picks the speaker for a run's sound choice. Silence is used when sound is off or no output could
 * exist, and a WAV recorder when a file is asked for. Otherwise it is a BackgroundSpeaker that
 * opens the live device off the program thread.
 */
#include "platform/audio/sinks.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/audio/background_speaker.hpp"
#include "platform/audio/live_speaker.hpp"
#include "platform/audio/output_presence.hpp"
#include "platform/audio/wav_speaker.hpp"
#include "platform/types/printable.hpp"

namespace platform::audio {

namespace {

class Silence final : public Speaker {
 public:
  void tone(Millis, int) override {}
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker(const SoundChoice& sound, std::string& refusal,
                                     int& exitCode) {
  if (sound.sink == SoundSink::off) return std::make_unique<Silence>();
  if (sound.sink == SoundSink::wav) {
    const std::string& path = sound.wavPath;
    const std::string shown = printable(path);
    WavFile::Opened opened = WavFile::Opened::failed;
    std::unique_ptr<WavSpeaker> recorder = WavSpeaker::create(path, opened);
    // A path that is not a regular file gives exit code 2. Any other failure reports
    // strerror(errno) with exit code 1.
    if (opened == WavFile::Opened::notRegular) {
      refusal = "cannot record the sound into " + shown + ": not a regular file";
      exitCode = 2;
    } else if (!recorder) {
      refusal = "cannot record the sound into " + shown + ": " + std::strerror(errno);
      exitCode = 1;
    }
    // The result is null after a refusal, and the caller reads refusal and exitCode.
    return recorder;
  }
  // Where nothing could play, neither the audio libraries nor a thread to load them.
  if (!audioOutputMayExist(currentSurroundings())) return std::make_unique<Silence>();
  return std::make_unique<BackgroundSpeaker>(
      []() -> std::unique_ptr<Speaker> { return openLiveSpeaker(); });
}

}  // namespace platform::audio
