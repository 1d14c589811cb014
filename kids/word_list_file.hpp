#pragma once

namespace kids {

// Reads the word list named on the command line, or the edition's own, into wordList; when it
// cannot be found or holds no word, shows the refusal and ends the program.
void loadWordList();

}  // namespace kids
