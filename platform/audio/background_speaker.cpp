/*
 * Opens the speaker on its own thread and forwards tones only once that opening has finished.
 */
#include "platform/audio/background_speaker.hpp"

namespace platform::audio {

BackgroundSpeaker::BackgroundSpeaker(std::function<std::unique_ptr<Speaker>()> open)
    : opener_([this, open = std::move(open)] {
        speaker_ = open();
        // The release store comes after the assignment, so a tone that sees ready_ true also sees
        // speaker_.
        ready_.store(true, std::memory_order_release);
      }) {}

BackgroundSpeaker::~BackgroundSpeaker() {
  opener_.join();
}

void BackgroundSpeaker::tone(Millis at, int hz) {
  if (ready_.load(std::memory_order_acquire) && speaker_) speaker_->tone(at, hz);
}

}  // namespace platform::audio
