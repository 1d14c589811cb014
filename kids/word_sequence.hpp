#pragma once
#include <string_view>

#include "kids/records.hpp"
#include "kids/word_list.hpp"

namespace kids {

// How the player left the word sequence.
enum class SequenceEnd {
  escape,  // in a word or at the prompt: the turn stays open, no results and no Top Ten
  menu,    // M at the prompt, the screen cleared: the results, then the Top Ten check
};

// Plays word after word from the list for the named player, counting them in the tally, until
// the player leaves.
SequenceEnd runWordSequence(TurnTally& tally, WordList& list, std::string_view playerName);

}  // namespace kids
