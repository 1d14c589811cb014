#pragma once

namespace kids {

void showResults();  // the words tried with the turn's score; nothing after Escape
void resetTurn();    // a new turn: counts to zero, used marks cleared, not entered

}  // namespace kids
