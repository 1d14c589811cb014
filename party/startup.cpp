#include "party/startup.hpp"

#include "kit/startup.hpp"
#include "party/records.hpp"

namespace party {

void partyStartup() {
  kit::startUp();
  records.roster.playerCount = 0;
  records.roster.playerNames[0].clear();
  records.mystery.wordCount = 0;
  records.scoresAvailable = false;
}

}  // namespace party
