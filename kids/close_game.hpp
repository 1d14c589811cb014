#pragma once
#include "kids/records.hpp"
#include "kids/word_list.hpp"
#include "kids/word_sequence.hpp"

namespace kids {

// After the word sequence of a game: when it was left with M, the words tried, then, unless
// they were closed with Escape, the Top Ten check, which marks the turn entered when it took a
// place. After Escape nothing is shown and the turn stays open.
void closeGame(SequenceEnd end, KidsRecords& records, const WordList& list);

}  // namespace kids
