#pragma once

namespace kids {

// Where the results screen's closing prompt leads.
enum class ResultsNext { topTen, optionsMenu };

void showResults(ResultsNext next);  // the words tried with the turn's score; nothing after Escape
void resetTurn();                    // a new turn: counts to zero, used marks cleared, not entered

}  // namespace kids
