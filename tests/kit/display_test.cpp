/*
 * Tests setting up the display and placing text through the kit. detectDisplay reads the video
 * mode: mode 7 is monochrome and turns colour off, while mode 3 turns it on. After that, setColour
 * does nothing on monochrome. Cursor shapes map to scan lines for each display. centreText's
 * starting column, clearRow's different handling of column 80 in each edition, and
 * clearInnerWindow are also tested; clearInnerWindow clears the 70-column middle of rows 3 to 21
 * and then restores the whole screen as the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "kids/edition.hpp"
#include "kit/display.hpp"
#include "kit_fixture.hpp"
#include "party/edition.hpp"
#include "platform/pc.hpp"

TEST(DetectDisplay, ModeSevenIsMonochromeAndNothingColours) {
  for (int mode : {3, 7}) {
    KitFixture f(kids::kEdition.kit, true, mode);
    // Set to the wrong value first, so the test shows detection overwriting it.
    kit::state.setup.colourOn = mode == 7;  // detection must overwrite this
    kit::state.setup.cursorShape = 1;
    kit::detectDisplay();
    EXPECT_EQ(kit::state.setup.colourOn, mode != 7);
    EXPECT_EQ(kit::state.setup.displayKind, mode == 7 ? 'M' : 'C');
    EXPECT_EQ(kit::state.setup.cursorShape, 0);

    platform::Attr before = platform::textAttr();
    // 142 is 128 + 14: on colour it gives foreground 14 with blinking; on mode 7 the attribute
    // stays as it was.
    kit::setColour(142);
    if (mode == 7) {
      EXPECT_EQ(platform::textAttr(), before);
    } else {
      EXPECT_EQ(platform::foregroundOf(platform::textAttr()), 14);
      EXPECT_TRUE(platform::blinks(platform::textAttr()));
      kit::setColour(15);
      EXPECT_EQ(platform::foregroundOf(platform::textAttr()), 15);
      EXPECT_FALSE(platform::blinks(platform::textAttr()));
    }
  }
}

TEST(CursorShape, ScanLinesPerDisplay) {
  struct Case {
    int mode;
    std::uint8_t shape;
    platform::CursorLines lines;
  };
  const Case cases[] = {{7, 0, {12, 13}}, {7, 1, {0, 13}}, {3, 0, {6, 7}}, {3, 1, {0, 7}}};
  for (const Case& c : cases) {
    KitFixture f(kids::kEdition.kit, true, c.mode);
    kit::detectDisplay();
    kit::setCursorShape(c.shape);
    EXPECT_EQ(platform::pc.screen.cursor, c.lines) << c.mode << "/" << int(c.shape);
    kit::hideCursor();
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
  }
}

TEST(CentreText, StartsAtFortyLessHalfTheLengthAndEndsTheLine) {
  struct Case {
    std::string text;
    int firstColumn;
  };
  // The first column is 40 - length / 2 in integer division: 11 characters start at 35, 79 start
  // at 1, and empty text writes nothing.
  const Case cases[] = {{"By", 39},
                        {"Nooselet", 36},
                        {"Gallowsfest", 35},
                        {std::string(12, 'x'), 34},
                        {std::string(39, '='), 21},
                        {std::string(79, '-'), 1},
                        {"", 40}};
  for (const Case& c : cases) {
    KitFixture f(kids::kEdition.kit);
    kit::centreText(20, c.text);
    std::string row = f.pc.row(20);
    EXPECT_EQ(row.find_first_not_of(' '),
              c.text.empty() ? std::string::npos : std::size_t(c.firstColumn - 1))
        << c.text;
    EXPECT_EQ(f.pc.text(c.firstColumn, 20, int(c.text.size())), c.text);
    // Once the text is written, the cursor moves to column 1 of the next row.
    EXPECT_EQ(platform::whereX(), 1);
    EXPECT_EQ(platform::whereY(), 21);
  }
}

TEST(ClearRow, PartyKeepsColumnEightyAndKidsClearsIt) {
  struct Case {
    const kit::KitStyle* style;
    std::string expected;
    int cursorColumn;
  };
  // Party leaves column 80's '#' with the cursor on it, while kids blanks all 80 columns and
  // returns the cursor to column 1.
  const Case cases[] = {{&party::kEdition.kit, std::string(79, ' ') + "#", 80},
                        {&kids::kEdition.kit, std::string(80, ' '), 1}};
  for (const Case& c : cases) {
    KitFixture f(*c.style);
    platform::gotoXY(1, 7);
    platform::writeText(std::string(79, 'x'));
    platform::writeChar('#');
    kit::clearRow(7);
    EXPECT_EQ(f.pc.row(7), c.expected);
    EXPECT_EQ(platform::whereX(), c.cursorColumn);
    EXPECT_EQ(platform::whereY(), 7);
  }
}

TEST(ClearInnerWindow, ClearsOnlyTheMiddleAndGivesTheWholeScreenBack) {
  KitFixture f(kids::kEdition.kit);
  for (int row = 1; row <= 25; ++row) {
    platform::gotoXY(1, row);
    // Row 25 stops at 79 characters, so writing never passes the screen's last cell.
    platform::writeText(std::string(row == 25 ? 79 : 80, '#'));
  }
  kit::clearInnerWindow();
  EXPECT_EQ(f.pc.row(2), std::string(80, '#'));
  // In rows 3 to 21, columns 6 to 75 are cleared and five columns stay on each side.
  EXPECT_EQ(f.pc.row(3), std::string(5, '#') + std::string(70, ' ') + std::string(5, '#'));
  EXPECT_EQ(f.pc.row(21), f.pc.row(3));
  EXPECT_EQ(f.pc.row(22), std::string(80, '#'));
  EXPECT_EQ(platform::whereX(), 1);
  EXPECT_EQ(platform::whereY(), 1);
  // Reaching column 80 of row 25 shows the window is the whole screen again.
  platform::gotoXY(80, 25);
  EXPECT_EQ(platform::whereX(), 80);
}
