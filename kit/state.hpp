#pragma once
#include <cstdint>

#include "kit/style.hpp"
#include "platform/types/attr.hpp"

namespace kit {

// The console kit's program-wide state: one instance for the run.
struct KitState {
  const KitStyle* style = nullptr;  // the program's own, chosen once in its main
  bool colourOn = false;
  char displayKind = 'M';        // 'C' colour, 'M' monochrome
  std::uint8_t cursorShape = 0;  // 0 underline, 1 block
  platform::Attr startAttribute = platform::kTerminalColours;
  bool soundOn = false;
  std::uint8_t lastKey = 0;
};

extern KitState state;

// The chosen program's kit style; throws when the program chose none, rather than drawing one
// edition's screens at the other's pace.
const KitStyle& style();

}  // namespace kit
