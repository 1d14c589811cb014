#include "tests/party/menu/seams.hpp"

#include "party/roster.hpp"
#include "party/total_scores.hpp"
#include "party/turns.hpp"
#include "party/word_list_entry.hpp"

namespace partytest {
Seams seams;
}

namespace party {

bool enterRoster() {
  partytest::seams.calls.push_back("roster");
  return partytest::seams.rosterAccepted;
}

bool enterMysteryWords() {
  partytest::seams.calls.push_back("words");
  return partytest::seams.wordsAccepted;
}

void runTurns() {
  partytest::seams.calls.push_back("turns");
}

void showTotalScores() {
  partytest::seams.calls.push_back("totals");
}

}  // namespace party
