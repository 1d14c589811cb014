#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/device.hpp"

namespace platform::audio {

// A speaker opened beside the program's own work: opening the audio device (loading its
// libraries, starting a stream) takes tens of milliseconds that the first frame must not wait
// for. Tones that come before it is ready pass in silence; the program's waits keep the pace.
class BackgroundSpeaker final : public Speaker {
 public:
  // `open` runs on a thread of its own and may give null (no device): silence throughout.
  explicit BackgroundSpeaker(std::function<std::unique_ptr<Speaker>()> open);
  // Waits for the opening to finish, then closes the speaker.
  ~BackgroundSpeaker() override;

  void tone(Millis at, int hz) override;

 private:
  std::unique_ptr<Speaker> speaker_;  // set by the opener before ready_
  std::atomic<bool> ready_{false};
  std::thread opener_;
};

}  // namespace platform::audio
