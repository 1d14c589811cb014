/*
 * Checks the golden-screen format from the support code: screenFile writes the 25 text rows, a
 * colour heading with 25 rows of one character per cell, and a key heading with a line per
 * attribute, and differences compares two such files section by section. screenWith builds the
 * blue frames the tests compare, with chosen attributes on the first row.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/types/attr.hpp"
#include "platform/types/frame.hpp"
#include "tests/support/golden.hpp"

namespace {

using platform::withBackground;
using platform::withForeground;

// The key spells this as white 15 on blue 1.
constexpr platform::Attr kWhiteOnBlue = 0x1F;

// A blue screen with a few cells of other attributes on its first row.
platform::Frame screenWith(std::initializer_list<std::pair<int, platform::Attr>> cells) {
  platform::Frame frame;
  for (platform::Cell& cell : frame.cells) cell = {' ', kWhiteOnBlue};
  for (const auto& [column, attr] : cells) frame.at(column, 1).attr = attr;
  return frame;
}

std::vector<std::string> fileLines(const platform::Frame& frame) {
  return golden::lines(golden::screenFile(frame));
}

}  // namespace

TEST(GoldenScreen, LettersNameForegroundsAndTheKeySpellsOutEachAttribute) {
  const platform::Attr yellow = withForeground(kWhiteOnBlue, 14, false);
  const platform::Frame frame = screenWith({
      {2, yellow},
      {3, withForeground(kWhiteOnBlue, 11, true)},  // blinking: never a letter
      {4, withBackground(yellow, 0)},               // yellow again, on black
      {5, withForeground(kWhiteOnBlue, 6, false)},  // brown: the dark yellow
      {6, platform::kTerminalColours},
      {7, withBackground(platform::kTerminalColours, 1)},
  });
  const std::vector<std::string> lines = fileLines(frame);
  // 25 text rows, the colour heading, 25 colour rows, the key heading and seven key lines, one per
  // distinct attribute.
  ASSERT_EQ(lines.size(), 25u + 1 + 25 + 1 + 7);
  EXPECT_EQ(lines[25], golden::kColourHeading);
  // Columns 1 to 7: W and Y are letters, the blinking cell and yellow on black get digits, brown
  // is the lower-case y, and the terminal's own colours are '-' or a digit.
  EXPECT_EQ(lines[26], "WY12y-3" + std::string(73, 'W'));
  EXPECT_EQ(lines[27], std::string(80, 'W'));
  EXPECT_EQ(lines[51], golden::kKeyHeading);
  const std::vector<std::string> key(lines.begin() + 52, lines.end());
  const std::vector<std::string> expected{
      "W  white 15 on blue 1",
      "Y  yellow 14 on blue 1",
      "1  light cyan 11 on blue 1, blinking",
      "2  yellow 14 on black 0",
      "y  brown 6 on blue 1",
      "-  the terminal's own foreground on the terminal's own background",
      "3  the terminal's own foreground on blue 1",
  };
  EXPECT_EQ(key, expected);
}

TEST(GoldenScreen, DifferencesNameTheRowsOfTheLayerThatDiffers) {
  platform::Frame before = screenWith({});
  before.at(1, 3).glyph = 'A';
  platform::Frame recoloured = before;
  recoloured.at(1, 3).attr = withForeground(kWhiteOnBlue, 12, false);
  platform::Frame retyped = before;
  retyped.at(1, 3).glyph = 'B';

  const std::string file = golden::screenFile(before);
  EXPECT_EQ(golden::differences(file, file), "");
  const std::string colour = golden::differences(file, golden::screenFile(recoloured));
  // A changed attribute shows as a colour row, with the expected row and then the actual one.
  EXPECT_NE(colour.find("colour row 3\n  expected |" + std::string(80, 'W') + "|\n  actual   |R"),
            std::string::npos)
      << colour;
  // The new attribute adds a key line the expected file lacks.
  EXPECT_NE(colour.find("key line 2\n  expected (none)\n  actual   |R  light red 12 on blue 1|"),
            std::string::npos)
      << colour;
  // A colour change leaves the text rows out of the differences.
  EXPECT_EQ(colour.find("text row"), std::string::npos) << colour;
  const std::string text = golden::differences(file, golden::screenFile(retyped));
  EXPECT_NE(text.find("text row 3\n  expected |A"), std::string::npos) << text;
  // A changed glyph shows only as a text row.
  EXPECT_EQ(text.find("colour"), std::string::npos) << text;
}
