#include "kit/prompts.hpp"

#include "kit/markup.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

void promptLines(int firstColumn, int firstRow, int secondColumn, int secondRow) {
  platform::gotoXY(firstColumn, firstRow);
  printMarkup("Press <RETURN> when finished, <BACKSPACE> to erase", 0);
  platform::gotoXY(secondColumn, secondRow);
  printMarkup("Press <ESC> for Menu!", 0);
}

}  // namespace

void showFieldPrompts() {
  promptLines(15, 12, 29, 14);
}
void showWordPrompts() {
  promptLines(15, 14, 15, 16);
}

}  // namespace kit
