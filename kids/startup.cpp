#include "kids/startup.hpp"

#include "kids/records.hpp"
#include "kids/word_list_file.hpp"
#include "kit/startup.hpp"

namespace kids {

void kidsStartup() {
  kit::startUp();
  loadWordList();
  records.tally = TurnTally{};
  records.playerName.clear();
}

}  // namespace kids
