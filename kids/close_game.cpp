/*
 * Returns early on an escape end or escaped results; otherwise it only ever sets turnEntered,
 * never clears it, when the Top Ten reports an entry.
 */
#include "kids/close_game.hpp"

#include "kids/results.hpp"
#include "kids/top_ten.hpp"

namespace kids {

void closeGame(SequenceEnd end, KidsRecords& records, const WordList& list) {
  if (end == SequenceEnd::escape) return;
  if (showResults(records.tally, list, records.playerName, ResultsNext::topTen) ==
      ResultsEnd::escape) {
    return;
  }
  if (showTopTen(TopTenMode::checkAndShow, records).turnEntered) {
    records.turnEntered = true;
  }
}

}  // namespace kids
