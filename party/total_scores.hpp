#pragma once
#include "party/records.hpp"

namespace party {

// The score sheet of the last game played, with its players and its words, until Enter. Reads
// nothing but the sheet.
void showTotalScores(const ScoreSheet& sheet);

}  // namespace party
