/*
 * Draws each run by setting its colour, moving to its start and writing its glyph count times.
 */
#include "play/runs.hpp"

#include "kit/display.hpp"
#include "platform/pc.hpp"

namespace play {

void drawRuns(std::span<const Run> runs) {
  for (const Run& run : runs) {
    kit::setColour(run.colour);
    platform::gotoXY(run.column, run.row);
    for (int i = 0; i < run.count; ++i) platform::writeChar(run.glyph);
  }
}

}  // namespace play
