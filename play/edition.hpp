#pragma once
#include "kit/style.hpp"
#include "play/play_style.hpp"

namespace play {

// What makes a program one edition or the other in the kit and the play. Each program defines
// its own in its folder.
struct Edition {
  const kit::KitStyle& kit;
  const PlayStyle& play;
};

// Hands the edition to the kit and the play; each program's main calls it once, before anything
// is drawn.
void chooseEdition(const Edition& edition);

// The chosen edition's play style; throws when no edition was chosen.
const PlayStyle& playStyle();

}  // namespace play
