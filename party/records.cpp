#include "party/records.hpp"

namespace party {

PartyRecords records;

bool rosterAvailable() {
  return !records.roster.playerNames[0].empty() && records.roster.playerCount != 0;
}

}  // namespace party
