/*
 * Plays the speaker's cues as runs of tones, each held for its length in milliseconds; with sound
 * off, a cue waits its silent length instead. The click, slide and tick are built here from fixed
 * tone tables, while the buzz comes from the current style.
 */
#include "kit/cues.hpp"

#include <array>

#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {
constexpr std::array<Tone, 1> kClick{{{1000, 1}}};
constexpr std::array<Tone, 9> kSlide{{{500, 25},
                                      {450, 25},
                                      {400, 25},
                                      {350, 25},
                                      {300, 25},
                                      {250, 25},
                                      {200, 25},
                                      {150, 25},
                                      {100, 25}}};
constexpr std::array<Tone, 3> kTick{{{1800, 3}, {1600, 3}, {1000, 3}}};
}  // namespace

void playCue(const Cue& cue) {
  if (!state.session.soundOn) {
    platform::delay(cue.silentMs);
    return;
  }
  for (const Tone& tone : cue.tones) {
    platform::sound(tone.hz);
    platform::delay(tone.ms);
    // With stopAfterEach the speaker goes quiet between tones, so the slide's steps sound apart;
    // otherwise the tones run together and sound stops once at the end.
    if (cue.stopAfterEach) platform::noSound();
  }
  if (!cue.stopAfterEach) platform::noSound();
}

void clickCue() {
  playCue({kClick, false, 1});
}
void buzzCue() {
  playCue(style().buzz);
}
void slideCue() {
  // The slide falls from 500 Hz to 100 Hz in nine 25 ms steps, 225 ms in all, yet waits 500 ms
  // when silent.
  playCue({kSlide, true, 500});
}
void tickCue() {
  playCue({kTick, false, 9});
}
void stepTick() {
  // Ticks sound only where the style asks for them.
  if (style().ticks) tickCue();
}

}  // namespace kit
