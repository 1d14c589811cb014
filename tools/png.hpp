#pragma once
#include <string>

#include "tools/raster_screen.hpp"

namespace tools {

// The image as a PNG file: 8-bit RGB, no interlace, every row unfiltered, compressed by zlib at
// its best.
std::string pngOf(const Image& image);

}  // namespace tools
