#pragma once
#include "party/records.hpp"

namespace party {

// Every player of the roster plays every word of the list in turn. Copies the players and the
// words into the score sheet as it begins, fills the sheet's cells and makes the scores available
// after each player's turn.
void runTurns(const PartyRoster& roster, const MysteryWords& mystery, ScoreSheet& sheet);

}  // namespace party
