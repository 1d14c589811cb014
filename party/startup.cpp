/*
 * Starts the console kit, then empties the records by zeroing the counts and marking no scores
 * available.
 */
#include "party/startup.hpp"

#include "kit/startup.hpp"

namespace party {

void partyStartup(PartyRecords& records) {
  kit::startUp();
  records.roster.playerCount = 0;
  records.roster.playerNames[0].clear();
  records.mystery.wordCount = 0;
  records.sheet.scoresAvailable = false;
}

}  // namespace party
