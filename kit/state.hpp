#pragma once
#include <cstdint>

#include "kit/style.hpp"
#include "platform/types/attr.hpp"

namespace kit {

// What is fixed once the program has started: its edition's style and the display it found.
struct RunSetup {
  const KitStyle* style = nullptr;  // the program's own, chosen once in its main
  bool colourOn = false;
  char displayKind = 'M';        // 'C' colour, 'M' monochrome
  std::uint8_t cursorShape = 0;  // 0 underline, 1 block
  platform::Attr startAttribute = platform::kTerminalColours;
};

// What the player changes while the program runs, and the key the kit read last.
struct Session {
  bool soundOn = false;
  std::uint8_t lastKey = 0;
};

// The console kit's program-wide state, one instance for the run: the setup, written only by
// the start-up, and the session.
struct KitState {
  RunSetup setup;
  Session session;
};

extern KitState state;

// The chosen program's kit style; throws when the program chose none, rather than drawing one
// edition's screens at the other's pace.
const KitStyle& style();

}  // namespace kit
