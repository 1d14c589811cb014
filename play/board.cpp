/*
 * Draws the board's fixed parts and its per-guess cells. Each one is placed by moving the cursor
 * to a cell taken from GallowsBoard's layout and writing a glyph or text there.
 */
#include "play/board.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "platform/pc.hpp"
#include "play/glyphs.hpp"

namespace play {

using Board = GallowsBoard;

void drawBoard(int length) {
  kit::setColour(kit::colour::white);
  // Example: a 5-letter word puts its marks at columns 36, 38, 40, 42 and 44 (39 - 5 + 2i), and
  // the '?' at column 46.
  for (int i = 1; i <= length; ++i) {
    platform::gotoXY(Board::letterColumn(length, i), Board::marksRow);
    platform::writeChar(glyph::lowerHalfBlock);
  }
  platform::gotoXY(Board::headingColumn, Board::headingRow);
  platform::writeText("Letters");
  platform::gotoXY(Board::headingColumn, Board::headingRow + 1);
  platform::writeText("not");
  platform::gotoXY(Board::headingColumn, Board::headingRow + 2);
  platform::writeText("used!");
  platform::gotoXY(Board::markerColumn(length), Board::lettersRow);
  platform::writeChar('?');
}

void showLetter(int length, int i, char letter) {
  platform::gotoXY(Board::letterColumn(length, i), Board::lettersRow);
  platform::writeChar(static_cast<std::uint8_t>(letter));
}

void hideMarker(int length) {
  platform::gotoXY(Board::markerColumn(length), Board::lettersRow);
  platform::writeChar(' ');
}

void listMiss(char letter, int row) {
  kit::setColour(kit::colour::yellow);
  platform::gotoXY(Board::missColumn, row);
  platform::writeChar(static_cast<std::uint8_t>(letter));
  // Restores white, so the writes that follow need not set it again.
  kit::setColour(kit::colour::white);
}

}  // namespace play
