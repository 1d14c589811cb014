/*
 * Types the program name and a closing line, shows the signature, and then puts back the text
 * attribute and cursor shape saved in kit::state before ending the program with exit code 0.
 */
#include "kids/kids_main.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "kit/typewriter.hpp"
#include "platform/pc.hpp"

namespace kids {

void kidsFarewell() {
  platform::setTextAttr(kit::state.startAttribute);
  platform::clearScreen();
  kit::setColour(kit::colour::yellow);
  platform::gotoXY(31, 6);
  kit::typewrite("Nooselet");
  platform::delay(500);
  kit::setColour(kit::colour::lightGreen);
  platform::gotoXY(23, 9);
  kit::typewrite("I hope you have enjoyed the program");
  platform::delay(500);
  kit::showSignature(12);
  platform::delay(2000);
  // The start attribute is set again after the signature's colours, so the console is left with
  // the attribute it started with.
  platform::setTextAttr(kit::state.startAttribute);
  kit::setCursorShape(kit::state.cursorShape);
  platform::gotoXY(1, 14);
  platform::endProgram(0);
}

}  // namespace kids
