#pragma once
#include <array>
#include <string_view>

#include "play/play_word.hpp"
#include "play/sweep.hpp"

namespace play {

// Thirteen remarks of 17 characters, so that each covers the one before; entry 9 is all blanks.
using QuipTable = std::array<std::string_view, 13>;

// Everything the two editions do differently in the play, chosen by the edition's word driver.
struct PlayStyle {
  int longestWord;
  int alreadyUsedPauseMs;  // after the cue of "letter already used"
  Sweep hitSweep;          // before the letters of a hit appear
  const QuipTable& quips;
  // The hanging.
  int trapdoorToFallMs;  // between the trapdoor sound and the falling tone
  int swingPassEndMs;    // extra wait at the end of swing passes 1 to 5
  // The rescue.
  int rescueBaseColumn;     // first shaded cell of the new base on row 17
  int rescueBaseShades;     // two blanks follow them
  bool fanfareSweepsApart;  // silence after each fanfare sweep, not only after the third
  int fanfareEndMs;
};

}  // namespace play
