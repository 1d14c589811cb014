#pragma once
#include <string>

#include "party/records.hpp"

// What a screen reader says for the score sheet's table in place of its rows, whose numbers alone
// are tied to no word: each player with the misses of each word played, and the total.
namespace party {

// "BO: CAT 0 misses, DOG 2 misses; total 2 misses." a line per player; words not played are not
// said. CP437.
std::string spokenScoreSheet(const ScoreSheet& sheet);

// Hands the screen the sheet's spoken form over rows first to last; call once it is drawn.
void speakScoreSheet(const ScoreSheet& sheet, int first, int last);

}  // namespace party
