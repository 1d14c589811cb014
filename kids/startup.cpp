#include "kids/kids_main.hpp"
#include "kids/records.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_list.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kids {

void kidsStartup() {
  kit::state.startAttribute = platform::textAttr();
  platform::setWindow(1, 1, 80, 25);
  kit::detectDisplay();
  if (kit::state.colourOn) platform::setBackground(kit::colour::blue);
  platform::clearScreen();
  kit::hideCursor();
  platform::randomize();
  kit::state.soundOn = true;
  loadWordList();
  records.tally = TurnTally{};
  records.playerName.clear();
  stampDateTime();
}

}  // namespace kids
