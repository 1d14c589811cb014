/*
 * Emulates the VGA text blink for terminals. The clock's half-periods decide whether blinking
 * cells show, and frames are copied with the blinking glyphs blanked or with the blink bit
 * cleared.
 */
#include "platform/ansi/blink.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ansi {

bool blinkShownAt(Millis at) {
  // Even half-periods show: from 0 to about 228.6 ms the cells show, and from there to 457.1 ms
  // they are hidden.
  return static_cast<long long>(std::floor(at / kBlinkHalfMs)) % 2 == 0;
}

Millis nextBlinkChange(Millis at) {
  // This is the next multiple of the half-period strictly after at, so an input of 300 ms returns
  // about 457.1 ms.
  return (std::floor(at / kBlinkHalfMs) + 1) * kBlinkHalfMs;
}

bool hasBlink(const Frame& frame) {
  return std::ranges::any_of(frame.cells, [](const Cell& c) { return blinks(c.attr); });
}

Frame blinkHidden(const Frame& frame) {
  Frame hidden = frame;
  for (Cell& cell : hidden.cells) {
    if (blinks(cell.attr)) cell.glyph = ' ';
  }
  return hidden;
}

Frame blinkSteady(const Frame& frame) {
  Frame steady = frame;
  for (Cell& cell : steady.cells) cell.attr = static_cast<Attr>(cell.attr & ~0x80);
  return steady;
}

}  // namespace platform::ansi
