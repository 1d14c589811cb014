/*
 * Checks the gallows board on a headless PC set up for an edition. drawBoard puts one mark per
 * letter on row 21 and a "?" after the word on row 20. showLetter puts a guessed letter over its
 * mark, and listMiss writes a missed letter in yellow in column 69.
 */
#include <string>

#include "play/board.hpp"
#include "play_pc.hpp"

namespace {

using namespace playtest;
using namespace kit::colour;

struct BoardCase {
  int length;
  std::string marks;   // row 21
  std::string marker;  // row 20
};

// The marks are two columns apart, so a word of n letters starts at column 41 - n and its "?"
// stands at 41 + n. For n = 9 the marks run from 32 to 48 and the "?" is at 50; for n = 0 only the
// "?" appears, at 41.
TEST(GallowsBoard, MarksAndMarkerAreCentredOnColumn40) {
  const BoardCase cases[] = {
      {0, "", line({{41, "?"}})},
      {1, line({{40, "▄"}}), line({{42, "?"}})},
      {9, line({{32, "▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄"}}), line({{50, "?"}})},
      // The longest party word: columns 17 to 63, the "?" at 65.
      {24, line({{17, "▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄"}}), line({{65, "?"}})},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    PlayPc pc(kParty, true);
    kit::setColour(yellow);
    play::drawBoard(c.length);
    EXPECT_EQ(rowNow(21), c.marks);
    EXPECT_EQ(rowNow(20), c.marker);
    EXPECT_EQ(pc.pc.text(60, 4, 7), "Letters");
    EXPECT_EQ(pc.pc.text(60, 5, 4), "not ");
    EXPECT_EQ(pc.pc.text(60, 6, 6), "used! ");
    EXPECT_EQ(pc.pc.attrAt(60, 4), onBlue(white));
    // This cell is the "?" (column length + 41), which must be white on blue even though yellow
    // was set before drawBoard.
    EXPECT_EQ(pc.pc.attrAt(c.length + 41, 20), onBlue(white));
    // Every row the board does not draw must stay blank.
    for (int row : {1, 2, 3, 7, 8, 17, 18, 22, 23, 24, 25}) EXPECT_EQ(rowNow(row), "") << row;
  }
}

TEST(GallowsBoard, LettersStandOverTheirMarksAndMissesListInYellow) {
  PlayPc pc(kKids, true);
  play::drawBoard(5);
  play::showLetter(5, 1, 'H');
  play::showLetter(5, 5, 'O');
  // Letter i of a five-letter word stands at column 36 + 2(i - 1), so H is at 36, O at 44 and the
  // "?" at 46.
  EXPECT_EQ(rowNow(20), line({{36, "H       O ?"}}));
  EXPECT_EQ(rowNow(21), line({{36, "▄ ▄ ▄ ▄ ▄"}}));

  play::listMiss('Q', 4);
  play::listMiss('Z', 14);
  EXPECT_EQ(pc.pc.text(69, 4, 1), "Q");
  EXPECT_EQ(pc.pc.text(69, 14, 1), "Z");
  EXPECT_EQ(pc.pc.attrAt(69, 14), onBlue(yellow));
  // listMiss leaves the current attribute white on blue.
  EXPECT_EQ(platform::textAttr(), onBlue(white));
}

}  // namespace
