#pragma once
#include <algorithm>
#include <array>
#include <string_view>

#include "play/sweep.hpp"

namespace play {

// Thirteen remarks of 17 characters, so that each covers the one before; entry 9 is all blanks.
using QuipTable = std::array<std::string_view, 13>;

constexpr bool wellFormed(const QuipTable& quips) {
  return std::all_of(quips.begin(), quips.end(), [](auto q) { return q.size() == 17; }) &&
         quips[8].find_first_not_of(' ') == std::string_view::npos;
}

// Everything the two editions do differently in the play; each program has its own.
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
