#include <string_view>

#include "kids/kids_main.hpp"
#include "kids/player_name.hpp"
#include "kids/records.hpp"
#include "kids/results.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_sequence.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/help_pages.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "platform/cp437.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

using platform::operator""_cp;

constexpr std::string_view kTop = "╔══════════════════════════════════════════════════════════╗"_cp;
constexpr std::string_view kEmpty =
    "║                                                          ║"_cp;
constexpr std::string_view kSeparator =
    "╟──────────────────────────────────────────────────────────╢"_cp;
constexpr std::string_view kBottom =
    "╚══════════════════════════════════════════════════════════╝"_cp;

struct MenuRow {
  int row;
  std::string_view text;
  bool markup;
};

// The box from row 4 to 20; the rows below the sound label are redrawn after H.
constexpr MenuRow kUpperRows[] = {
    {4, kTop, false},
    {5, kEmpty, false},
    {6, kSeparator, false},
    {7, kEmpty, false},
    {8, "║      <A> New/First Game        <F> Erase Top Ten         ║"_cp, true},
    {9, kEmpty, false},
    {10, "║      <B> New Player            <G> Help/Information      ║"_cp, true},
    {11, kEmpty, false},
    {12, "║      <C> Continue Game         <H> Turn Sound            ║"_cp, true},
};
constexpr MenuRow kLowerRows[] = {
    {13, kEmpty, false},
    {14, "║      <D> View Words Tried      <I> Exit The Program      ║"_cp, true},
    {15, kEmpty, false},
    {16, "║      <E> View Top Ten                                    ║"_cp, true},
    {17, kEmpty, false},
    {18, kSeparator, false},
    {19, "║                    Press Choice <A-I>                    ║"_cp, true},
    {20, kBottom, false},
};

void drawRows(std::span<const MenuRow> rows) {
  for (const MenuRow& r : rows) {
    kit::setColour(kit::colour::white);
    platform::gotoXY(11, r.row);
    if (r.markup) {
      kit::printMarkup(r.text, 0);
    } else {
      platform::writeText(r.text);
    }
  }
}

// The label names what H does next.
void drawSoundLabel() {
  platform::gotoXY(59, 12);
  if (kit::state.soundOn) {
    kit::setColour(kit::colour::lightRed);
    platform::writeText("OFF");
  } else {
    kit::setColour(kit::colour::lightGreen);
    platform::writeText("ON ");
  }
  kit::setColour(kit::colour::white);
}

// From the sound label down, then the wait for a choice.
std::uint8_t drawLowerAndReadChoice() {
  drawSoundLabel();
  drawRows(kLowerRows);
  kit::smallSignature();
  kit::clickCue();
  kit::flushKeys();
  for (;;) {
    std::uint8_t key = kit::readUpcasedKey();
    if (key == 13 || key == 27 || (key >= 'A' && key <= 'I')) return key;
  }
}

std::uint8_t drawMenuAndReadChoice() {
  platform::clearScreen();
  records.tally.scorePercent = 0;
  records.topTenMode = TopTenMode::checkAndShow;
  records.resultsAfterGame = false;
  drawRows(kUpperRows);
  kit::setColour(kit::colour::lightGreen);
  platform::gotoXY(25, 5);
  platform::writeText("Nooselet Options Menu");
  return drawLowerAndReadChoice();
}

// After a game: the words tried, then the Top Ten check; both show nothing after Escape.
void closeGame() {
  records.resultsAfterGame = true;
  showResults();
  showTopTen();
}

bool namePlayerIfNeeded() {
  if (records.playerName.empty()) askPlayerName();
  return !records.playerName.empty();
}

void newGame() {
  if (!namePlayerIfNeeded()) return;
  resetTurn();
  runWordSequence();
  closeGame();
}

// A turn already in the Top Ten cannot be continued, so it becomes a new game.
void continueGame() {
  records.topTenMode = TopTenMode::checkAndShow;
  if (records.turnEntered) {
    newGame();
    return;
  }
  if (!namePlayerIfNeeded()) return;
  runWordSequence();
  closeGame();
}

void runChoice(std::uint8_t key) {
  switch (key) {
    case 'A':
    case 13:
      newGame();
      break;
    case 'B':
      askPlayerName();
      break;
    case 'C':
      continueGame();
      break;
    case 'D':
      showResults();
      break;
    case 'E':
      records.topTenMode = TopTenMode::showOnly;
      showTopTen();
      break;
    case 'F':
      eraseTopTen();
      break;
    case 'G':
      kit::showHelpPages();
      break;
    default:
      break;
  }
}

}  // namespace

void kidsOptionsMenu() {
  std::uint8_t key = drawMenuAndReadChoice();
  for (;;) {
    switch (key) {
      case 'H':
        kit::state.soundOn = !kit::state.soundOn;
        key = drawLowerAndReadChoice();
        continue;
      case 'I':
      case 27:
        return;
      default:
        runChoice(key);
    }
    kit::setColour(kit::colour::white);
    key = drawMenuAndReadChoice();
  }
}

}  // namespace kids
