#pragma once
#include <string>
#include <vector>

// Stand-ins for the screens the party menu calls, so that its sequences can be read from a log
// without the roster, word list, turn and score screens in the way.
namespace partytest {

struct Seams {
  std::vector<std::string> calls;  // "roster", "words", "turns", "totals" in the order called
  bool rosterAccepted = true;
  bool wordsAccepted = true;
};

extern Seams seams;

}  // namespace partytest
