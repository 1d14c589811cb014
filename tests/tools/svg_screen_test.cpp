#include "tools/svg_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/attr.hpp"

namespace {

using platform::Attr;

constexpr Attr kYellowOnBlue = 0x1E;
constexpr Attr kBlinkingLightRed = 0x8C;
constexpr Attr kWhite = 0x0F;

void put(platform::Frame& frame, int column, int row, std::string_view cp437, Attr attr) {
  for (char c : cp437) frame.at(column++, row) = {static_cast<std::uint8_t>(c), attr};
}

bool holds(const std::string& svg, std::string_view part) {
  return svg.find(part) != std::string::npos;
}

// A small frame: text in colour on a coloured background with the characters XML must escape,
// a blinking word, a gallows block, a drawn box line, and text in the terminal's own colours.
TEST(SvgScreen, DrawsCellsInTheirColoursWithTheTextEscaped) {
  platform::Frame frame;
  put(frame, 1, 1, "A<&>", kYellowOnBlue);
  put(frame, 10, 1, "Hung", kBlinkingLightRed);
  put(frame, 1, 2, "\xDB\xDB", kWhite);
  put(frame, 5, 2, "\xCD", kWhite);
  put(frame, 1, 25, "ok", platform::kTerminalColours);

  const std::string svg = tools::svgOfFrame(frame);
  EXPECT_TRUE(
      svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" "
                      "height=\"500\""))
      << svg;
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // The page is black; the blue background covers exactly the four cells.
  EXPECT_TRUE(holds(svg, "<rect x=\"0\" y=\"0\" width=\"800\" height=\"500\" fill=\"#000000\"/>"));
  EXPECT_TRUE(holds(svg, "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#0000AA\"/>"))
      << svg;
  EXPECT_TRUE(holds(svg, "<text x=\"0 10 20 30\" y=\"15\" fill=\"#FFFF55\">A&lt;&amp;&gt;</text>"))
      << svg;
  // Blinking text stands steady in its colour.
  EXPECT_TRUE(holds(svg, "<text x=\"90 100 110 120\" y=\"15\" fill=\"#FF5555\">Hung</text>"));
  EXPECT_FALSE(holds(svg, "animate"));
  // Blocks are solid shapes over their cells; box lines are text.
  EXPECT_TRUE(holds(svg, "<rect x=\"0\" y=\"20\" width=\"20\" height=\"20\" fill=\"#FFFFFF\"/>"))
      << svg;
  EXPECT_TRUE(holds(svg, "<text x=\"40\" y=\"35\" fill=\"#FFFFFF\">\u2550</text>")) << svg;
  EXPECT_TRUE(holds(svg, "<text x=\"0 10\" y=\"495\" fill=\"#AAAAAA\">ok</text>"));
}

TEST(SvgScreen, ShadesAreDrawnAtTheirDensityAndBlanksAreSkippedInARun) {
  platform::Frame frame;
  put(frame, 1, 3, "\xB0\xB1\xB2", kWhite);
  put(frame, 1, 4, "C A T", kWhite);
  const std::string svg = tools::svgOfFrame(frame);
  EXPECT_TRUE(holds(svg,
                    "<rect x=\"0\" y=\"40\" width=\"10\" height=\"20\" fill=\"#FFFFFF\" "
                    "fill-opacity=\"0.25\"/>"))
      << svg;
  EXPECT_TRUE(holds(svg, "fill-opacity=\"0.5\""));
  EXPECT_TRUE(holds(svg, "fill-opacity=\"0.75\""));
  EXPECT_TRUE(holds(svg, "<text x=\"0 20 40\" y=\"75\" fill=\"#FFFFFF\">CAT</text>")) << svg;
}

}  // namespace
