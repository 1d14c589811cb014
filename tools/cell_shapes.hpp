#pragma once
#include <cstdint>

#include "platform/types/attr.hpp"
#include "platform/types/palette.hpp"

namespace tools {

// A cell of the screen's pictures, in pixels.
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 20;

// A part of a screen's picture, in its pixels.
struct View {
  int x, y, width, height;
};

// The first and last cells (1-based) a view shows, whole or in part.
struct CellRange {
  int firstColumn, lastColumn, firstRow, lastRow;
};
CellRange cellsIn(View view);

// A block character: the part of its cell it fills (in cells) at its density.
struct Block {
  std::uint8_t glyph;
  double x, y, width, height, opacity;
};

// The block a glyph draws, or null for letters and blanks.
const Block* blockOf(std::uint8_t glyph);

// Blink bit aside, the colours a cell is drawn in; the terminal's own colours are the PC's light
// grey on black.
platform::Rgb foregroundRgb(platform::Attr a);
platform::Rgb backgroundRgb(platform::Attr a);
platform::Rgb pageRgb();

}  // namespace tools
