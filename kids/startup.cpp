/*
 * Prepares the console, loads the word list, then resets the tally and player name; the score path
 * comes last because it depends on cameWithProgram, which loadWordList sets.
 */
#include "kids/startup.hpp"

#include "kids/score_file.hpp"
#include "kids/word_list_file.hpp"
#include "kit/startup.hpp"

namespace kids {

void kidsStartup(KidsRecords& records, WordList& list) {
  kit::startUp();
  loadWordList(list);
  records.tally = TurnTally{};
  records.playerName.clear();
  records.scoreFilePath = scoreFilePath(list.cameWithProgram);
}

}  // namespace kids
