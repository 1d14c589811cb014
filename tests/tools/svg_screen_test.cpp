#include "tools/svg_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/types/attr.hpp"

namespace {

using platform::Attr;

constexpr Attr kYellowOnBlue = 0x1E;
constexpr Attr kBlinkingLightRed = 0x8C;
constexpr Attr kWhite = 0x0F;

void put(platform::Frame& frame, int column, int row, std::string_view cp437, Attr attr) {
  for (char c : cp437) frame.at(column++, row) = {static_cast<std::uint8_t>(c), attr};
}

// The text element of a run of one colour: each character on its cell, {x, character}.
std::string textRun(int y, std::string_view fill,
                    std::initializer_list<std::pair<int, std::string_view>> cells) {
  std::string run = "<text y=\"" + std::to_string(y) + "\" fill=\"" + std::string(fill) + "\">";
  for (const auto& [x, c] : cells) {
    run += "<tspan x=\"" + std::to_string(x) + "\">" + std::string(c) + "</tspan>";
  }
  return run + "</text>";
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
  EXPECT_TRUE(
      holds(svg, textRun(15, "#FFFF55", {{0, "A"}, {10, "&lt;"}, {20, "&amp;"}, {30, "&gt;"}})))
      << svg;
  // Blinking text stands steady in its colour.
  EXPECT_TRUE(holds(svg, textRun(15, "#FF5555", {{90, "H"}, {100, "u"}, {110, "n"}, {120, "g"}})));
  EXPECT_FALSE(holds(svg, "animate"));
  // Blocks are solid shapes over their cells; box lines are text.
  EXPECT_TRUE(holds(svg, "<rect x=\"0\" y=\"20\" width=\"20\" height=\"20\" fill=\"#FFFFFF\"/>"))
      << svg;
  EXPECT_TRUE(holds(svg, textRun(35, "#FFFFFF", {{40, "\u2550"}}))) << svg;
  EXPECT_TRUE(holds(svg, textRun(495, "#AAAAAA", {{0, "o"}, {10, "k"}})));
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
  EXPECT_TRUE(holds(svg, textRun(75, "#FFFFFF", {{0, "C"}, {20, "A"}, {40, "T"}}))) << svg;
}

}  // namespace
