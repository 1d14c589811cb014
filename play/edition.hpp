#pragma once
#include <string_view>

#include "kit/style.hpp"
#include "play/play_style.hpp"

namespace play {

// What makes a program one edition or the other: the kit's and the play's variants and the
// files it uses. Each program has one, beside its main.
struct Edition {
  const kit::KitStyle& kit;
  const PlayStyle& play;
  std::string_view wordListFile;  // empty: the edition reads no word list
  std::string_view scoreFile;     // empty: the edition keeps no scores between runs
};

// Called once by each program's main, before anything is drawn.
void chooseEdition(const Edition& edition);

}  // namespace play
