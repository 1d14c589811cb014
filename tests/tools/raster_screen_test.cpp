#include "tools/raster_screen.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr platform::Attr kWhiteOnBlack = 0x0F;

// Row 1 from column 1: a full block, a light shade, a lower half block, all white on black. A
// view of the first two cells is 20 x 20 pixels of the picture.
platform::Frame blocks() {
  platform::Frame frame;
  frame.at(1, 1) = {0xDB, kWhiteOnBlack};
  frame.at(2, 1) = {0xB0, kWhiteOnBlack};
  frame.at(3, 1) = {0xDC, kWhiteOnBlack};
  return frame;
}

std::vector<std::uint8_t> reds(const tools::Image& image) {
  std::vector<std::uint8_t> red;
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) red.push_back(image.rgb[i]);
  return red;
}

TEST(RasterScreen, EachPixelIsTheAverageOfThePictureUnderIt) {
  struct Case {
    tools::View view;
    int size;
    std::vector<std::uint8_t> red;
  };
  const Case cases[] = {
      // One pixel to a cell: the block, and the shade at a quarter of white.
      {{0, 0, 20, 20}, 2, {255, 64, 255, 64}},
      // The whole view in one pixel: (255 + 63.75) / 2.
      {{0, 0, 20, 20}, 1, {159}},
      // The lower half block fills the lower half of its cell.
      {{20, 0, 20, 20}, 4, {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0}},
      // Pixels straddling two cells: the top of the lower half block is blank.
      {{5, 0, 20, 20}, 2, {159, 32, 159, 159}},
      // The screen's bottom right corner: nothing past the last cell is read.
      {{780, 480, 20, 20}, 1, {0}},
  };
  for (const Case& c : cases) {
    const tools::Image image = tools::rasterIconOfFrame(blocks(), c.view, c.size);
    EXPECT_EQ(image.width, c.size);
    EXPECT_EQ(image.height, c.size);
    EXPECT_EQ(reds(image), c.red) << c.view.x << " " << c.size;
  }
}

}  // namespace
