#pragma once
#include <string>

// The state the screens of nooselet share: the player, the turn's tally and whether the turn is
// in the Top Ten. One instance for the run.
namespace kids {

struct TurnTally {
  int wordsTried = 0;   // the word on screen during the sequence; finished words outside it
  int wordsMissed = 0;  // words of the turn that ended hung
  double scorePercent = 0;
};

struct KidsRecords {
  std::string playerName;  // at most 16 characters; empty: nobody named yet
  TurnTally tally;
  bool turnEntered = false;  // the turn is in the Top Ten and cannot be continued
  std::string dateText;      // as the Top Ten shows and stores it
  std::string timeText;
};

extern KidsRecords records;

}  // namespace kids
