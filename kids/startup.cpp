#include "kids/startup.hpp"

#include "kids/records.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_list.hpp"
#include "kit/startup.hpp"

namespace kids {

void kidsStartup() {
  kit::startUp();
  loadWordList();
  records.tally = TurnTally{};
  records.playerName.clear();
  stampDateTime();
}

}  // namespace kids
