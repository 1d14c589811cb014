#include "kids/options_menu.hpp"

#include <string_view>

#include "kids/close_game.hpp"
#include "kids/erase_top_ten.hpp"
#include "kids/player_name.hpp"
#include "kids/records.hpp"
#include "kids/results.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_list.hpp"
#include "kids/word_sequence.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/help_pages.hpp"
#include "kit/keys.hpp"
#include "kit/options_menu.hpp"
#include "platform/types/cp437.hpp"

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

using kit::MenuRow;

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

// The choices are Enter, Escape and A to I. The literal is split because \x1b followed directly by
// A would run on as one longer hex escape.
constexpr kit::OptionsMenu kMenu{
    .boxColumn = 11,
    .upperRows = kUpperRows,
    .titleColumn = 25,
    .titleRow = 5,
    .title = "Nooselet Options Menu",
    .labelColumn = 59,
    .labelRow = 12,
    .lowerRows = kLowerRows,
    .choices =
        "\r\x1b"
        "ABCDEFGHI",
    .soundChoice = 'H',
};

// Asks only when no name is set. It returns true only if a name exists afterwards, so leaving the
// prompt with the name still empty cancels the game.
bool namePlayerIfNeeded(KidsRecords& records) {
  if (records.playerName.empty()) askPlayerName(records.playerName);
  return !records.playerName.empty();
}

void newGame(KidsRecords& records, WordList& wordList) {
  if (!namePlayerIfNeeded(records)) return;
  // resetTurn zeroes the tally, clears turnEntered and every used mark before the sequence, so a
  // new game starts from nothing.
  resetTurn(records.tally, records.turnEntered, wordList);
  closeGame(runWordSequence(records.tally, wordList, records.playerName), records, wordList);
}

// A turn already in the Top Ten cannot be continued, so it becomes a new game.
void continueGame(KidsRecords& records, WordList& wordList) {
  if (records.turnEntered) {
    newGame(records, wordList);
    return;
  }
  if (!namePlayerIfNeeded(records)) return;
  // Continuing keeps the tally and the used marks, so this sequence adds to the turn so far.
  closeGame(runWordSequence(records.tally, wordList, records.playerName), records, wordList);
}

void runChoice(std::uint8_t key, KidsRecords& records, WordList& wordList) {
  switch (key) {
    case 'A':
    // Enter runs the same way as A.
    case kit::kEnter:
      newGame(records, wordList);
      break;
    case 'B':
      askPlayerName(records.playerName);
      break;
    case 'C':
      continueGame(records, wordList);
      break;
    case 'D':
      showResults(records.tally, wordList, records.playerName, ResultsNext::optionsMenu);
      break;
    case 'E':
      showTopTen(TopTenMode::showOnly, records);
      break;
    case 'F':
      eraseTopTen(records.scoreFilePath);
      break;
    case 'G':
      kit::showHelpPages();
      break;
    // Keys with no case, H among them, do nothing here.
    default:
      break;
  }
}

}  // namespace

void kidsOptionsMenu(KidsRecords& records, WordList& wordList) {
  for (;;) {
    std::uint8_t key = kit::readMenuChoice(kMenu, kit::MenuDraw::full);
    // Escape is among kMenu's choices, so it can arrive here and leaves the same way as I.
    if (key == 'I' || key == kit::kEscape) return;
    runChoice(key, records, wordList);
    // White is set after every choice, since a screen may leave another colour current before the
    // menu is redrawn.
    kit::setColour(kit::colour::white);
  }
}

}  // namespace kids
