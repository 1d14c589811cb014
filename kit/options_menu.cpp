#include "kit/options_menu.hpp"

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

void drawRows(int column, std::span<const MenuRow> rows) {
  for (const MenuRow& r : rows) {
    setColour(colour::white);
    platform::gotoXY(column, r.row);
    if (r.markup) {
      printMarkup(r.text, 0);
    } else {
      platform::writeText(r.text);
    }
  }
}

void drawSoundLabel(const OptionsMenu& menu) {
  platform::gotoXY(menu.labelColumn, menu.labelRow);
  if (state.session.soundOn) {
    setColour(colour::lightRed);
    platform::writeText("OFF");
  } else {
    setColour(colour::lightGreen);
    platform::writeText("ON ");
  }
  setColour(colour::white);
}

bool isChoice(const OptionsMenu& menu, std::uint8_t key) {
  return key != kExtended && menu.choices.find(static_cast<char>(key)) != std::string_view::npos;
}

// From the sound label down, then the wait for a choice.
std::uint8_t drawLowerAndReadChoice(const OptionsMenu& menu) {
  drawSoundLabel(menu);
  drawRows(menu.boxColumn, menu.lowerRows);
  smallSignature();
  clickCue();
  flushKeys();
  for (;;) {
    std::uint8_t key = readUpcasedKey();
    if (isChoice(menu, key)) return key;
  }
}

}  // namespace

std::uint8_t readMenuChoice(const OptionsMenu& menu, MenuDraw draw) {
  if (draw == MenuDraw::full) platform::clearScreen();
  drawRows(menu.boxColumn, menu.upperRows);
  setColour(colour::lightGreen);
  platform::gotoXY(menu.titleColumn, menu.titleRow);
  platform::writeText(menu.title);
  for (;;) {
    std::uint8_t key = drawLowerAndReadChoice(menu);
    if (key != menu.soundChoice) return key;
    state.session.soundOn = !state.session.soundOn;
  }
}

}  // namespace kit
