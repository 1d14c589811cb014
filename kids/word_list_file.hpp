#pragma once
#include "kids/word_list.hpp"

namespace kids {

// Reads the word list named on the command line, or the edition's own, into list, telling
// whether it came with the program; when it cannot be found or holds no word, shows the refusal
// and ends the program.
void loadWordList(WordList& list);

}  // namespace kids
