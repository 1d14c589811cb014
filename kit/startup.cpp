#include "kit/startup.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

void startUp() {
  state.startAttribute = platform::textAttr();
  platform::setWindow(1, 1, 80, 25);
  detectDisplay();
  if (state.colourOn) platform::setBackground(colour::blue);
  platform::clearScreen();
  hideCursor();
  platform::randomize();
  state.soundOn = true;
}

}  // namespace kit
