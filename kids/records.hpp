#pragma once
#include <cstddef>
#include <string>

#include "kids/edition.hpp"

// What nooselet keeps for the run: the player, the turn's tally, whether the turn is in the Top
// Ten, and where the Top Ten is kept. One instance for the run, owned by the main procedure and
// handed down to the screens that read or write it.
namespace kids {

inline constexpr std::size_t kMaxNameLength = 16;

struct TurnTally {
  int wordsTried = 0;   // the word on screen during the sequence; finished words outside it
  int wordsMissed = 0;  // words of the turn that ended hung
};

// The share of the tried words that were not missed, in percent, unrounded; 0 before any word.
double scorePercent(const TurnTally& tally);

struct KidsRecords {
  std::string playerName;  // at most kMaxNameLength characters; empty: nobody named yet
  TurnTally tally;
  bool turnEntered = false;  // the turn is in the Top Ten and cannot be continued
  // The score file: the current directory's, or in the player's own folder when the word list
  // came with the program; decided once at start-up.
  std::string scoreFilePath{kScoreFile};
};

}  // namespace kids
