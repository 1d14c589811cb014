#include "kids/startup.hpp"

#include "kids/date_time.hpp"
#include "kids/records.hpp"
#include "kids/word_list_file.hpp"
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
