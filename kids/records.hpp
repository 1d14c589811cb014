#pragma once
#include <cstddef>
#include <string>

// What nooselet keeps for the run: the player, the turn's tally and whether the turn is in the
// Top Ten. One instance; the options menu hands its parts to the screens.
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
};

extern KidsRecords records;

}  // namespace kids
