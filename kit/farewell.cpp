/*
 * Types the edition's name on row 6 and a goodbye on row 9, then the signature from row 12, each
 * followed by a pause.
 */
#include "kit/farewell.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "kit/typewriter.hpp"
#include "platform/pc.hpp"

namespace kit {

void showFarewell() {
  platform::setTextAttr(state.setup.startAttribute);
  platform::clearScreen();
  setColour(colour::yellow);
  platform::gotoXY(style().farewellColumn, 6);
  typewrite(style().name);
  platform::delay(500);
  setColour(colour::lightGreen);
  platform::gotoXY(23, 9);
  typewrite("I hope you have enjoyed the program");
  platform::delay(500);
  showSignature(12);
  platform::delay(2000);
  // The start attribute and cursor shape go back only once everything is drawn.
  platform::setTextAttr(state.setup.startAttribute);
  setCursorShape(state.setup.cursorShape);
  platform::gotoXY(1, 14);
}

}  // namespace kit
