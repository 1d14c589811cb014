#pragma once
#include <string>

#include "platform/types/attr.hpp"
#include "platform/types/frame.hpp"
#include "platform/types/key_queue.hpp"

namespace platform {

// Milliseconds on a device's monotonic clock (virtual on the headless PC).
using Millis = double;

struct DateTime {
  int year = 1993;
  int month = 12;
  int day = 9;
  int hour = 0;
  int minute = 0;
};

// What the PC needs of a screen and keyboard: the real terminal or the headless test PC.
class Device {
 public:
  virtual ~Device() = default;

  // Shows the frame; returns once it is on its way, without waiting for keys or time.
  virtual void present(const Frame& frame) = 0;
  // The monotonic clock; the PC's timeline is anchored to it.
  virtual Millis now() = 0;
  // Blocks until the clock reaches the deadline, moving keys typed meanwhile into the queue.
  virtual void sleepUntil(Millis deadline, KeyQueue& keys) = 0;
  // Blocks until the queue holds a key.
  virtual void waitForKey(KeyQueue& keys) = 0;
  // Moves keys that have already arrived into the queue; never waits.
  virtual void pollKeys(KeyQueue& keys) = 0;
  // The frame just presented stays a moment before the program goes on: long enough for a
  // screen reader to say what is new on it. Never waits.
  virtual void pause() {}
  // Whether the player asked for no motion: what would move again and again is shown once, still.
  virtual bool motionReduced() const { return false; }
  // The video BIOS mode at start: 7 on a monochrome display, 3 on a colour one.
  virtual int videoMode() const = 0;
  // The attribute in force when the program starts.
  virtual Attr startAttribute() const = 0;
  // Today's date and the time of day.
  virtual DateTime localTime() = 0;
};

// The PC speaker. Tones are stamped with the PC's timeline, so a sink can render each tone for
// exactly as long as the program waited.
class Speaker {
 public:
  virtual ~Speaker() = default;
  // A tone of hz (0: silence) from at on the timeline until the next; never waits.
  virtual void tone(Millis at, int hz) = 0;
  // Ends the sound, writing out what it still owes: the one-line reason when that failed, else
  // empty. No tone follows.
  virtual std::string finish() { return {}; }
};

}  // namespace platform
