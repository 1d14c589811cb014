#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/audio/timeline_map.hpp"
#include "platform/audio/tone_renderer.hpp"
#include "platform/audio/wav_file.hpp"
#include "platform/device.hpp"

namespace platform::audio {

// Records the speaker into a WAV file, rendered from the timeline's stamps alone: the file is
// the same however fast the program ran. It starts just before the first tone's fade-in. After
// every change the file on disk ends as it would if the program ended there, so a program that
// is interrupted leaves a whole recording.
class WavSpeaker final : public Speaker {
 public:
  // Null, with errno set, when the file cannot be created or is not a regular file (as opened
  // tells).
  static std::unique_ptr<WavSpeaker> create(const std::string& path, WavFile::Opened& opened);
  // Finishes the file if finish has not.
  ~WavSpeaker() override;

  // A failed write ends the program: ProgramEnd with exit code 1 and the reason.
  void tone(Millis at, int hz) override;
  // Renders the last fade-out and completes the file. A tone still sounding stops at its stamp.
  std::string finish() override;

 private:
  // The events the renderer has not taken yet, as its source.
  struct Pending {
    std::deque<ToneEvent> events;
    const ToneEvent* peek() const { return events.empty() ? nullptr : &events.front(); }
    void pop() { events.pop_front(); }
  };

  explicit WavSpeaker(const std::string& path) : path_(path) {}
  void renderUntil(std::int64_t end);
  void markEnd();
  std::string failure() const;

  std::string path_;
  WavFile file_;
  TimelineMap map_{TimelineMap::kNeverMove};
  ToneRenderer renderer_;
  Pending pending_;
  ToneEvent last_{};
  bool stamped_ = false;
  bool finished_ = false;
};

}  // namespace platform::audio
