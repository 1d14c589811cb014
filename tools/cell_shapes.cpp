/*
 * Gives the geometry and colours the picture tools draw cells with: which cells a pixel view
 * covers, which block glyphs fill which part of a cell at what opacity, and RGB values from the
 * VGA palette.
 */
#include "tools/cell_shapes.hpp"

namespace tools {

namespace {

constexpr int kTerminalFgColour = 7;
constexpr int kTerminalBgColour = 0;

constexpr Block kBlocks[] = {
    {0xDB, 0, 0, 1, 1, 1},      // full block
    {0xDC, 0, 0.5, 1, 0.5, 1},  // lower half
    {0xDF, 0, 0, 1, 0.5, 1},    // upper half
    {0xDD, 0, 0, 0.5, 1, 1},    // left half
    {0xDE, 0.5, 0, 0.5, 1, 1},  // right half
    {0xB0, 0, 0, 1, 1, 0.25},   // light shade
    {0xB1, 0, 0, 1, 1, 0.5},    // medium shade
    {0xB2, 0, 0, 1, 1, 0.75},   // dark shade
};

}  // namespace

CellRange cellsIn(View view) {
  // The last pixel is x + width - 1, so a view ending on a cell edge stops there: {245, 50, 300,
  // 300} covers columns 25 to 55 and rows 3 to 18.
  return {view.x / kCellWidth + 1, (view.x + view.width - 1) / kCellWidth + 1,
          view.y / kCellHeight + 1, (view.y + view.height - 1) / kCellHeight + 1};
}

const Block* blockOf(std::uint8_t glyph) {
  for (const Block& block : kBlocks) {
    if (block.glyph == glyph) return &block;
  }
  return nullptr;
}

platform::Rgb foregroundRgb(platform::Attr a) {
  return platform::kVgaPalette[platform::terminalFg(a) ? kTerminalFgColour
                                                       : platform::foregroundOf(a)];
}

platform::Rgb backgroundRgb(platform::Attr a) {
  return platform::kVgaPalette[platform::terminalBg(a) ? kTerminalBgColour
                                                       : platform::backgroundOf(a)];
}

platform::Rgb pageRgb() {
  return platform::kVgaPalette[kTerminalBgColour];
}

}  // namespace tools
