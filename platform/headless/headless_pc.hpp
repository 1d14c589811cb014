#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"
#include "platform/pc.hpp"

namespace platform::headless {

// Thrown when the program waits for a key and the script has none left: the run is over and
// the screen stays as it was for the test to inspect.
struct ScriptEnded {};

struct Tone {
  Millis at;
  int hz;  // 0: silence
  bool operator==(const Tone&) const = default;
};

struct HeadlessOptions {
  int videoMode = 3;
  Attr startAttribute = kTerminalColours;
  DateTime localTime{};
  std::uint32_t seed = 1;
  std::vector<std::string> args{};
  bool motionReduced = false;
};

// The scripted PC of the tests: a virtual clock that only delays move on, keys typed from a
// script, every tone logged with its time, and the screen kept for snapshots.
class HeadlessPc final : public Device, public Speaker {
 public:
  // Installs itself as the PC.
  explicit HeadlessPc(HeadlessOptions options = {});

  // Keys the user types once the program waits for one (each entry is one key).
  void type(std::string_view text);
  void typeCode(std::uint8_t code);
  void typeExtended(std::uint8_t scan);
  // A key typed at a given virtual time, also while the program is in a delay.
  void typeAt(Millis at, std::uint8_t code);

  // Runs a program step until it ends, or until it waits for a key the script lacks.
  // Returns the exit code, or -1 when the script ran out.
  template <typename F>
  int run(F&& body) {
    try {
      body();
    } catch (const ScriptEnded&) {
      return -1;
    } catch (const ProgramEnd& end) {
      return end.exitCode;
    }
    return 0;
  }

  // hook runs each time the program waits for a key, before the script answers: a test can
  // change the screen or the state between two waits.
  void onKeyWait(std::function<void()> hook) { keyWaitHook_ = std::move(hook); }
  // hook runs with every frame presented (before each wait): a test can keep what the screen
  // showed during the waits.
  void onPresent(std::function<void(const Frame&)> hook) { presentHook_ = std::move(hook); }

  Millis clock() const { return clock_; }
  const std::vector<Tone>& tones() const { return tones_; }
  void clearTones() { tones_.clear(); }
  int presents() const { return presents_; }
  int pauses() const { return pauses_; }

  // Snapshots of the current screen.
  std::string row(int row) const;  // UTF-8
  std::string text(int column, int row, int length) const;
  Attr attrAt(int column, int row) const;
  std::string screenText() const;  // 25 lines of UTF-8, each ending "\n"

  // Device
  void present(const Frame& frame) override;
  Millis now() override { return clock_; }
  void sleepUntil(Millis deadline, KeyQueue& keys) override;
  void waitForKey(KeyQueue& keys) override;
  void pollKeys(KeyQueue& keys) override;
  void pause() override { ++pauses_; }
  bool motionReduced() const override { return options_.motionReduced; }
  int videoMode() const override { return options_.videoMode; }
  Attr startAttribute() const override { return options_.startAttribute; }
  DateTime localTime() override { return options_.localTime; }
  // Speaker
  void tone(Millis at, int hz) override { tones_.push_back({at, hz}); }

 private:
  struct ScriptedKey {
    Millis at;  // negative: typed when the program waits for a key
    std::vector<std::uint8_t> codes;
  };
  void deliverDue(KeyQueue& keys);

  HeadlessOptions options_;
  Millis clock_ = 0;
  int presents_ = 0;
  int pauses_ = 0;
  std::deque<ScriptedKey> script_;
  std::vector<Tone> tones_;
  std::function<void()> keyWaitHook_;
  std::function<void(const Frame&)> presentHook_;
};

}  // namespace platform::headless
