#pragma once
#include <vector>

#include "platform/headless/headless_pc.hpp"

namespace playtest {

// The tone log a sequence should leave, written as it sounds: tones, sweeps, silences and waits.
struct ToneLog {
  std::vector<platform::headless::Tone> tones;
  platform::Millis at = 0;

  ToneLog& wait(int ms) {
    at += ms;
    return *this;
  }
  ToneLog& tone(int hz, int ms) {
    tones.push_back({at, hz});
    return wait(ms);
  }
  ToneLog& sweep(int fromHz, int toHz, int stepHz, int ms) {
    for (int hz = fromHz; stepHz > 0 ? hz <= toHz : hz >= toHz; hz += stepHz) tone(hz, ms);
    return *this;
  }
  ToneLog& silence() {
    tones.push_back({at, 0});
    return *this;
  }
};

}  // namespace playtest
