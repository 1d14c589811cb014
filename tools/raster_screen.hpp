#pragma once
#include <cstdint>
#include <vector>

#include "platform/types/frame.hpp"
#include "tools/cell_shapes.hpp"

namespace tools {

// Pixels, row by row from the top, three bytes (red, green, blue) each.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// An icon of a square part of a screen, size x size pixels: the same backgrounds and blocks as
// its SVG icon, each pixel the average of the picture under it. Integer arithmetic throughout,
// so every machine draws the same pixels.
Image rasterIconOfFrame(const platform::Frame& frame, View view, int size);

}  // namespace tools
