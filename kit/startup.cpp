/*
 * Sets up the console once at start. The start attribute is saved before anything changes it,
 * since the farewell restores it.
 */
#include "kit/startup.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

void startUp() {
  state.setup.startAttribute = platform::textAttr();
  platform::setWindow(1, 1, 80, 25);
  detectDisplay();
  if (state.setup.colourOn) platform::setBackground(colour::blue);
  platform::clearScreen();
  hideCursor();
  platform::randomize();
  state.session.soundOn = true;
}

}  // namespace kit
