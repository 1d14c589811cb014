#include "kids/player_name.hpp"

#include "kids/name_picker.hpp"
#include "kids/records.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/help_pages.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

constexpr int kFieldRow = 11;
constexpr int kFull = static_cast<int>(kMaxNameLength) + 1;  // the position on the bracket

// The field's position p (1 to 17) stands at column 31 + p.
int columnOf(int position) {
  return 31 + position;
}

void drawClosingBracket() {
  kit::setColour(kit::colour::yellow);
  platform::gotoXY(48, kFieldRow);
  platform::writeChar(']');
}

void drawPromptAndField() {
  kit::flushKeys();
  kit::setColour(kit::colour::white);
  platform::gotoXY(21, 8);
  kit::printMarkup("Please type in your name and press <ENTER>", 0);
  platform::gotoXY(26, 14);
  kit::printMarkup("Press <ESC> for Options Menu", 0);
  records.playerName.clear();
  kit::setColour(kit::colour::yellow);
  platform::gotoXY(31, kFieldRow);
  kit::clickCue();
  platform::writeText("[               ");
  drawClosingBracket();
  kit::setColour(kit::colour::white);
  kit::setCursorShape(kit::state.cursorShape);
  kit::flushKeys();
}

// An arrow or function key: its second code is swallowed and it counts as a blank.
void refuseExtendedKey(int position) {
  kit::state.lastKey = platform::readKey();
  platform::writeChar(' ');
  platform::gotoXY(columnOf(position), kFieldRow);
  kit::buzzCue();
  kit::state.lastKey = ' ';
}

void eraseLast(int& position) {
  std::string& name = records.playerName;
  if (position == 1) {
    platform::gotoXY(columnOf(1), kFieldRow);
    kit::buzzCue();
    return;
  }
  --position;
  platform::gotoXY(columnOf(position), kFieldRow);
  platform::writeChar(' ');
  if (position == 1) {
    name.clear();
    kit::buzzCue();
  } else {
    name.resize(static_cast<std::size_t>(position - 1));
    kit::tickCue();
  }
}

void typeCharacter(int& position, std::uint8_t key) {
  if (records.playerName.size() < kMaxNameLength) records.playerName += static_cast<char>(key);
  platform::writeChar(key);
  kit::tickCue();
  if (position < kFull) ++position;
}

// Edits records.playerName until Enter or Escape, which is left in lastKey.
void editName() {
  int position = 1;
  for (;;) {
    // A character typed on the closing bracket overwrote it.
    if (position == kFull) drawClosingBracket();
    kit::setColour(kit::colour::white);
    platform::gotoXY(columnOf(position), kFieldRow);
    kit::state.lastKey = platform::readKey();
    switch (kit::state.lastKey) {
      case 0:
        refuseExtendedKey(position);
        break;
      case 8:
        eraseLast(position);
        break;
      case 13:
      case 27:
        return;
      default:
        typeCharacter(position, kit::state.lastKey);
    }
  }
}

bool asksForHelp(const std::string& name) {
  return name == "H" || name == "h";
}

}  // namespace

void askPlayerName() {
  kit::clearInnerWindow();
  for (;;) {
    drawPromptAndField();
    editName();
    if (kit::state.lastKey == 27) {
      records.playerName.clear();
      break;
    }
    if (!asksForHelp(records.playerName)) {
      if (records.playerName.empty()) pickFallbackName();
      break;
    }
    kit::showHelpPages();
    platform::clearScreen();
    kit::smallSignature();
  }
  kit::hideCursor();
}

}  // namespace kids
