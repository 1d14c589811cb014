/*
 * Runs the program in order: start-up fills the records and word list, the title box shows, the
 * options menu runs until it is left, and then the farewell follows.
 */
#include "kids/kids_main.hpp"

#include "kids/options_menu.hpp"
#include "kids/records.hpp"
#include "kids/startup.hpp"
#include "kids/word_list.hpp"
#include "kit/farewell.hpp"
#include "kit/title_box.hpp"

namespace kids {

void kidsMain() {
  KidsRecords records;
  WordList wordList;
  kidsStartup(records, wordList);
  kit::showTitleBox();
  kidsOptionsMenu(records, wordList);
  kidsFarewell();
}

void kidsFarewell() {
  kit::showFarewell();
}

}  // namespace kids
