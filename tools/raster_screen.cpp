#include "tools/raster_screen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tools {

namespace {

// Sums of colour times area, in quarters of a colour so that the shades' densities stay whole.
using Sum = std::array<std::int64_t, 3>;

// A rectangle in units where a pixel of the picture is `size` long and a pixel of the icon is
// the view's width long: both grids fall on whole units.
struct Box {
  std::int64_t left, top, right, bottom;
};

std::int64_t overlap(const Box& a, const Box& b) {
  const std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

void add(Sum& sum, std::int64_t area, platform::Rgb colour, int quarters) {
  sum[0] += area * colour.r * quarters;
  sum[1] += area * colour.g * quarters;
  sum[2] += area * colour.b * quarters;
}

// What one cell puts into one icon pixel: its background over the whole cell, and its block
// over its part, the block's colour laid over the background at the block's density.
void addCell(Sum& sum, const platform::Frame& frame, int column, int row, const Box& pixel,
             View view, int size) {
  const platform::Cell& cell = frame.at(column, row);
  const auto unitX = [&](double x) { return std::llround(x - view.x) * size; };
  const auto unitY = [&](double y) { return std::llround(y - view.y) * size; };
  const double left = (column - 1) * kCellWidth;
  const double top = (row - 1) * kCellHeight;
  const Box whole{unitX(left), unitY(top), unitX(left + kCellWidth), unitY(top + kCellHeight)};
  const platform::Rgb back = backgroundRgb(cell.attr);
  add(sum, overlap(whole, pixel), back, 4);
  const Block* block = blockOf(cell.glyph);
  if (!block) return;
  const Box part{unitX(left + block->x * kCellWidth), unitY(top + block->y * kCellHeight),
                 unitX(left + (block->x + block->width) * kCellWidth),
                 unitY(top + (block->y + block->height) * kCellHeight)};
  const std::int64_t area = overlap(part, pixel);
  const int density = static_cast<int>(std::lround(block->opacity * 4));
  add(sum, area, foregroundRgb(cell.attr), density);
  add(sum, area, back, -density);
}

}  // namespace

Image rasterIconOfFrame(const platform::Frame& frame, View view, int size) {
  Image image{size, size, {}};
  image.rgb.reserve(static_cast<std::size_t>(size) * size * 3);
  const std::int64_t side = view.width;
  const std::int64_t whole = 4 * side * side;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Box pixel{x * side, y * side, (x + 1) * side, (y + 1) * side};
      // The cells under the pixel, in the picture's pixels.
      const View under{view.x + x * view.width / size, view.y + y * view.width / size,
                       view.width / size + 2, view.width / size + 2};
      const CellRange cells = cellsIn(under);
      Sum sum{};
      for (int row = cells.firstRow; row <= std::min(cells.lastRow, platform::kRows); ++row) {
        for (int column = cells.firstColumn;
             column <= std::min(cells.lastColumn, platform::kColumns); ++column) {
          addCell(sum, frame, column, row, pixel, view, size);
        }
      }
      for (std::int64_t channel : sum) {
        image.rgb.push_back(static_cast<std::uint8_t>((channel + whole / 2) / whole));
      }
    }
  }
  return image;
}

}  // namespace tools
