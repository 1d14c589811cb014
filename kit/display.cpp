/*
 * Keeps text output in step with the display found at start-up. detectDisplay records monochrome
 * or colour in the shared state, and setColour and setCursorShape read that state, so it must run
 * before them. Row clearing and centring assume an 80-column screen.
 */
#include "kit/display.hpp"

#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {
constexpr int kMonochromeMode = 7;
}

void detectDisplay() {
  bool mono = platform::videoMode() == kMonochromeMode;
  state.setup.displayKind = mono ? 'M' : 'C';
  // On a monochrome display colour is off, so every later setColour call does nothing.
  state.setup.colourOn = !mono;
  state.setup.cursorShape = 0;
}

void setColour(int colour) {
  if (!state.setup.colourOn) return;
  // Values of 16 or more blink; for blinkingYellow, 142 % 16 is 14, which is yellow.
  platform::setForeground(colour % 16, colour >= 16);
}

void setCursorShape(std::uint8_t shape) {
  // The video BIOS scan lines of an underline and a block on each display.
  int bottom = state.setup.displayKind == 'M' ? 13 : 7;
  int top = shape == 1 ? 0 : bottom - 1;
  platform::setCursorLines(top, bottom);
}

void hideCursor() {
  platform::setCursorLines(32, 32);
}

void clearRow(int row) {
  platform::gotoXY(1, row);
  if (style().rowClear == RowClear::blanks79) {
    // Writes 79 spaces, not 80, so the last column is left untouched.
    for (int i = 0; i < 79; ++i) platform::writeChar(' ');
  } else {
    platform::clearToEndOfRow();
  }
}

int centredColumn(std::string_view text) {
  // A 20-character text starts at column 30; a 21-character one also starts there, since the half
  // rounds down.
  return 40 - static_cast<int>(text.size()) / 2;
}

void centreText(int row, std::string_view text) {
  platform::gotoXY(centredColumn(text), row);
  platform::writeText(text);
  platform::endLine();
}

void centreRow(int row, std::string_view text) {
  clearRow(row);
  centreText(row, text);
}

void clearInnerWindow() {
  // Clears only columns 6 to 75, rows 3 to 21, then restores the full 80 by 25 window so that
  // later output is not confined to the inner area.
  platform::setWindow(6, 3, 75, 21);
  platform::clearScreen();
  platform::setWindow(1, 1, 80, 25);
}

}  // namespace kit
