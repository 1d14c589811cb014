#pragma once

// Series of speaker tones that rise or fall in even steps: the hit sweep, the fall, the fanfare.
namespace play {

// What a sound step of the play waits instead while sound is off.
inline constexpr int kSilentSoundMs = 500;

struct Sweep {
  int fromHz;
  int toHz;    // the last tone
  int stepHz;  // negative for a falling series
  int ms;      // each tone
};

// Sounds every tone of the sweep; the last one is left sounding for the caller to end.
void playSweep(const Sweep& sweep);

}  // namespace play
