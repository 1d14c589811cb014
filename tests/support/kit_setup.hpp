#pragma once
#include "kit/state.hpp"
#include "play/edition.hpp"

// The kit as a program's start-up leaves it, on a colour or a monochrome display.
inline void startKit(const kit::KitStyle& style, bool soundOn, bool colour = true) {
  kit::state = kit::KitState{};
  kit::state.setup.style = &style;
  kit::state.setup.colourOn = colour;
  kit::state.setup.displayKind = colour ? 'C' : 'M';
  kit::state.session.soundOn = soundOn;
}

// The same for a program's edition, handed to the kit and the play as its main does.
inline void startKit(const play::Edition& edition, bool soundOn, bool colour = true) {
  play::chooseEdition(edition);
  startKit(edition.kit, soundOn, colour);
}
