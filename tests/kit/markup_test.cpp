/*
 * Tests kit::printMarkup, which writes markup text and colours it by character. The colour tests
 * read back, cell by cell, the colours left on screen, where the position ends, and the text
 * colour left afterwards. They also check how an unclosed accent and the end-of-line argument
 * behave, and that monochrome keeps the start attribute.
 */
#include <gtest/gtest.h>

#include <string>

#include "kids/edition.hpp"
#include "kit/display.hpp"
#include "kit/markup.hpp"
#include "kit_fixture.hpp"
#include "platform/pc.hpp"

namespace {

// One letter per written character: W white, Y yellow, C light cyan, M light magenta.
std::string colourCodes(const platform::headless::HeadlessPc& pc, int row, int from, int length) {
  std::string codes;
  for (int col = from; col < from + length; ++col) {
    switch (platform::foregroundOf(pc.attrAt(col, row))) {
      case 15:
        codes += 'W';
        break;
      case 14:
        codes += 'Y';
        break;
      case 11:
        codes += 'C';
        break;
      case 13:
        codes += 'M';
        break;
      default:
        codes += '?';
    }
  }
  return codes;
}

}  // namespace

// Brackets are yellow, what they enclose is light cyan, a slash is magenta, and all else is white.
// In "[a/b]" the letter after the slash turns white again, giving "YCMWY". An empty string writes
// nothing and leaves the cursor at column 3.
TEST(PrintMarkup, AccentColoursByCharacter) {
  struct Case {
    std::string text;
    std::string colours;
  };
  const Case cases[] = {
      {"Press <ESC> for Menu!", "WWWWWWYCCCYWWWWWWWWWW"},
      {"(Hung)", "YCCCCY"},
      {"<4> Help/Information", "YCYWWWWWMWWWWWWWWWWW"},
      {"[a/b]", "YCMWY"},
      {"<A-I>", "YCCCY"},
      {"", ""},
  };
  for (const Case& c : cases) {
    KitFixture f(kids::kEdition.kit);
    // Starting from another colour shows that printMarkup leaves white itself, not whatever colour
    // was set before.
    kit::setColour(4);
    platform::gotoXY(3, 5);
    // An end-of-line argument of 0 leaves the cursor just after the text, as the check on whereX
    // shows.
    kit::printMarkup(c.text, 0);
    EXPECT_EQ(colourCodes(f.pc, 5, 3, int(c.text.size())), c.colours) << c.text;
    EXPECT_EQ(f.pc.text(3, 5, int(c.text.size())), c.text);
    EXPECT_EQ(platform::whereX(), 3 + int(c.text.size()));
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), 15) << c.text;
  }
}

TEST(PrintMarkup, AnOpenAccentStillLeavesWhiteAndEndLineMovesOn) {
  KitFixture f(kids::kEdition.kit);
  platform::gotoXY(10, 4);
  // The bracket is never closed, yet white is restored, and 1 moves the cursor to column 1 of the
  // next row.
  kit::printMarkup("[   ", 1);
  EXPECT_EQ(platform::foregroundOf(platform::textAttr()), 15);
  EXPECT_EQ(platform::whereX(), 1);
  EXPECT_EQ(platform::whereY(), 5);
}

TEST(PrintMarkup, MonochromeKeepsTheStartAttribute) {
  // Video mode 7 is monochrome.
  KitFixture f(kids::kEdition.kit, true, 7);
  kit::printMarkup("Press <ENTER> for Options Menu", 0);
  for (int col = 1; col <= 30; ++col) {
    EXPECT_EQ(f.pc.attrAt(col, 1), platform::kTerminalColours) << col;
  }
}
