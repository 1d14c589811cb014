#pragma once
#include "kit/cues.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace bench {

// The sounds of a game, in the order a player meets them: the title box's ticks, clicks, hits'
// rising sweeps, misses' falling cues, refusals, the trapdoor and the fall, both fanfares.
inline void tones(int from, int to, int by, int ms) {
  for (int hz = from; by > 0 ? hz <= to : hz >= to; hz += by) {
    platform::sound(hz);
    platform::delay(ms);
  }
}

inline void playGameSounds() {
  kit::state.session.soundOn = true;
  for (int i = 0; i < 24; ++i) {
    kit::tickCue();
    platform::delay(125);
  }
  for (int word = 0; word < 3; ++word) {
    kit::clickCue();
    platform::delay(700);
    tones(50, 500, 50, 25);  // a hit in nooselet: the last tone runs into the click
    kit::clickCue();
    platform::delay(400);
    tones(50, 600, 10, 5);  // a hit in gallowsfest
    kit::clickCue();
    platform::delay(400);
    kit::slideCue();
    platform::delay(900);
    kit::buzzCue();
    platform::delay(300);
  }
  // Trapdoor, pause, the fall.
  platform::sound(2000);
  platform::delay(10);
  platform::sound(1000);
  platform::delay(25);
  platform::noSound();
  platform::delay(500);
  tones(1000, 50, -10, 7);
  platform::noSound();
  platform::delay(1000);
  // Fanfares: nooselet's three sweeps in one, then gallowsfest's with a stop after each.
  for (int sweep = 0; sweep < 3; ++sweep) tones(50, 1000, 5, 2);
  platform::noSound();
  platform::delay(65);
  for (int sweep = 0; sweep < 3; ++sweep) {
    tones(50, 1000, 5, 2);
    platform::noSound();
  }
  platform::delay(125);
  // gallowsfest's refusal.
  platform::sound(100);
  platform::delay(200);
  platform::sound(50);
  platform::delay(400);
  platform::noSound();
}

}  // namespace bench
