#pragma once
#include "kids/records.hpp"
#include "kids/word_list.hpp"

namespace kids {

// Prepares the console, loads the word list and sets the records for a first turn, with the
// score file where the list's place says; ends the program when the word list cannot be loaded.
void kidsStartup(KidsRecords& records, WordList& list);

}  // namespace kids
