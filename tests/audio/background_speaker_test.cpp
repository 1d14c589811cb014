/*
 * Tests BackgroundSpeaker with an opener that blocks and a speaker that logs. The tests check that
 * tones sent before the device opens are dropped, and that an opener returning no device gives
 * silence.
 */
#include "platform/audio/background_speaker.hpp"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace platform::audio {
namespace {

struct Tone {
  Millis at;
  int hz;
  bool operator==(const Tone&) const = default;
};

class LoggingSpeaker final : public Speaker {
 public:
  explicit LoggingSpeaker(std::vector<Tone>& log) : log_(log) {}
  void tone(Millis at, int hz) override { log_.push_back({at, hz}); }

 private:
  std::vector<Tone>& log_;
};

TEST(BackgroundSpeaker, TonesBeforeTheDeviceIsReadyPassInSilence) {
  std::vector<Tone> log;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> opened;
  std::future<void> isOpen = opened.get_future();
  {
    // The opener blocks until release, so the two tones below reach a speaker whose device is not
    // yet open.
    BackgroundSpeaker speaker([&]() -> std::unique_ptr<Speaker> {
      released.wait();
      auto live = std::make_unique<LoggingSpeaker>(log);
      opened.set_value();
      return live;
    });
    // The constructor returned while the device was still opening.
    speaker.tone(0, 440);
    speaker.tone(10, 0);
    release.set_value();
    isOpen.wait();
    // Ready at the latest once the opener has returned; the destructor waits for it.
    while (log.empty()) {
      speaker.tone(20, 880);
      if (!log.empty()) break;
      std::this_thread::yield();
    }
    speaker.tone(30, 0);
  }
  ASSERT_GE(log.size(), 2u);
  // The first logged tone is 880 Hz, which shows that the earlier 440 Hz tone and its end were not
  // replayed.
  EXPECT_EQ(log.front(), (Tone{20, 880}));
  EXPECT_EQ(log.back(), (Tone{30, 0}));
}

// Passes when the tone calls and the destructor return with no device present.
TEST(BackgroundSpeaker, NoDeviceIsSilence) {
  BackgroundSpeaker speaker([] { return std::unique_ptr<Speaker>(); });
  speaker.tone(0, 440);
  speaker.tone(5, 0);
}

}  // namespace
}  // namespace platform::audio
