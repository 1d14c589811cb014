/*
 * Defines the party screen functions the menu calls so that each only appends its name to
 * partytest::seams.calls, and the two list screens end accepted or abandoned by the rosterAccepted
 * and wordsAccepted flags, letting menu tests read the order of calls from one log.
 */
#include "tests/party/menu/seams.hpp"

#include "party/roster.hpp"
#include "party/total_scores.hpp"
#include "party/turns.hpp"
#include "party/word_list_entry.hpp"

namespace partytest {
Seams seams;
}

namespace party {

namespace {
// True gives accepted, false abandoned.
ListEnd endOf(bool accepted) {
  return accepted ? ListEnd::accepted : ListEnd::abandoned;
}
}  // namespace

ListEnd enterRoster(PartyRoster&, MysteryWords&) {
  partytest::seams.calls.push_back("roster");
  return endOf(partytest::seams.rosterAccepted);
}

ListEnd enterMysteryWords(std::string_view, MysteryWords&, ScoreSheet&) {
  partytest::seams.calls.push_back("words");
  return endOf(partytest::seams.wordsAccepted);
}

void runTurns(const PartyRoster&, const MysteryWords&, ScoreSheet&) {
  partytest::seams.calls.push_back("turns");
}

void showTotalScores(const ScoreSheet&) {
  partytest::seams.calls.push_back("totals");
}

}  // namespace party
