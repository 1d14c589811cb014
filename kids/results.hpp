#pragma once
#include <string_view>

#include "kids/records.hpp"
#include "kids/word_list.hpp"

namespace kids {

// Where the results screen's closing prompt leads.
enum class ResultsNext { topTen, optionsMenu };

// The key that closed the results screen: after a game, Escape skips the Top Ten.
enum class ResultsEnd { escape, otherKey };

// The words of the list drawn in the turn, with the player's tally, score and percentage.
ResultsEnd showResults(const TurnTally& tally, const WordList& list, std::string_view playerName,
                       ResultsNext next);

// "Erasing previous data ....": a new turn, its counts at zero, no word used, not entered.
void resetTurn(TurnTally& tally, bool& turnEntered, WordList& list);

}  // namespace kids
