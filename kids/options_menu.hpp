#pragma once
#include "kids/records.hpp"
#include "kids/word_list.hpp"

namespace kids {

// The hub of nooselet: every screen is reached from it, with the records and the word list it
// hands them; returns when the user leaves with I or Escape.
void kidsOptionsMenu(KidsRecords& records, WordList& wordList);

}  // namespace kids
