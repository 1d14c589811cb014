#pragma once
#include "kids/word_list.hpp"

namespace kids {

// Picks an entry of the word list not used in the turn, marks it used and returns its number;
// the list starts over when the draw meets too many used words. Needs at least one word loaded.
int drawWord(WordList& list);

}  // namespace kids
