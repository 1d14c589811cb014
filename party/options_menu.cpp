/*
 * Drives gallowsfest from its options menu. kMenu describes the boxed menu that
 * kit::readMenuChoice draws and reads, and each choice leads to a game, the score sheet, the help
 * pages or the exit. Screens that run to their end pass through returnPath before the menu is
 * drawn again in full. A refused choice 3 asks for a plain redraw instead. The records are passed
 * down by reference, so the roster, words and scores carry over from one visit of the menu to the
 * next.
 */
#include "party/options_menu.hpp"

#include <cstdint>
#include <string_view>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/help_pages.hpp"
#include "kit/keys.hpp"
#include "kit/options_menu.hpp"
#include "party/records.hpp"
#include "party/roster.hpp"
#include "party/total_scores.hpp"
#include "party/turns.hpp"
#include "party/word_list_entry.hpp"
#include "platform/pc.hpp"
#include "platform/types/cp437.hpp"

namespace party {

namespace {

using kit::MenuRow;
using platform::operator""_cp;

constexpr std::string_view kTop = "╔═════════════════════════════════════╗"_cp;
constexpr std::string_view kEmpty = "║                                     ║"_cp;
constexpr std::string_view kDivider = "╟─────────────────────────────────────╢"_cp;
constexpr std::string_view kBottom = "╚═════════════════════════════════════╝"_cp;

// The box from row 3 to 21; the rows below the sound label are redrawn after choice 5.
constexpr MenuRow kUpperRows[] = {
    {3, kTop, false},
    {4, kEmpty, false},
    {5, kDivider, false},
    {6, kEmpty, false},
    {7, "║    <1> Same Players and New Game    ║"_cp, true},
    {8, kEmpty, false},
    {9, "║    <2> New Players and New game     ║"_cp, true},
    {10, kEmpty, false},
    {11, "║    <3> View Previous Scores         ║"_cp, true},
    {12, kEmpty, false},
    {13, "║    <4> Help/Information             ║"_cp, true},
    {14, kEmpty, false},
    {15, "║    <5> Turn Sound                   ║"_cp, true},
};
constexpr MenuRow kLowerRows[] = {
    {16, kEmpty, false},
    {17, "║    <6> Exit The Program             ║"_cp, true},
    {18, kEmpty, false},
    {19, kDivider, false},
    {20, "║         Press Choice  <1-6>         ║"_cp, true},
    {21, kBottom, false},
};

// choices holds a carriage return besides the digits 1 to 6, and the switch below treats
// kit::kEnter like choice 1.
constexpr kit::OptionsMenu kMenu{
    .boxColumn = 21,
    .upperRows = kUpperRows,
    .titleColumn = 28,
    .titleRow = 4,
    .title = "Gallowsfest Options Menu",
    .labelColumn = 41,
    .labelRow = 15,
    .lowerRows = kLowerRows,
    .choices = "\r123456",
    .soundChoice = '5',
};

// How long the no-scores message stays on screen before the menu is read again.
constexpr int kRefusalMs = 2000;

// Back from a screen that ran to its end: keys typed there are not choices.
void returnPath() {
  // White is set back because the screen just finished may leave another colour in force.
  kit::flushKeys();
  kit::setColour(kit::colour::white);
}

enum class GameEnd { played, abandoned };

// The roster unless the same players play again, the words, every turn and the totals. Escape
// on the roster or the words leaves at once.
GameEnd playGame(PartyRecords& records, bool samePlayers) {
  // When samePlayers is true the roster screens are skipped; an abandoned roster means the words
  // are never asked for.
  if (!samePlayers && enterRoster(records.roster, records.mystery) == ListEnd::abandoned) {
    return GameEnd::abandoned;
  }
  if (enterMysteryWords(records.roster.giverName, records.mystery, records.sheet) ==
      ListEnd::abandoned) {
    return GameEnd::abandoned;
  }
  // Turns and totals run only after both lists have been accepted with Y.
  runTurns(records.roster, records.mystery, records.sheet);
  showTotalScores(records.sheet);
  return GameEnd::played;
}

// Over the row 11 item, which the menu drawn again wipes out.
void refuseScores() {
  kit::setColour(kit::colour::yellow);
  platform::gotoXY(22, 11);
  platform::writeText("There are currently no scores to view");
  kit::buzzCue();
  platform::delay(kRefusalMs);
}

}  // namespace

void partyOptionsMenu(PartyRecords& records) {
  // draw goes back to full after every read, so plain applies only to the one redraw after
  // refuseScores.
  kit::MenuDraw draw = kit::MenuDraw::full;
  for (;;) {
    std::uint8_t choice = kit::readMenuChoice(kMenu, draw);
    draw = kit::MenuDraw::full;
    switch (choice) {
      case kit::kEnter:
      case '1':
        // Enter or 1 reuses the roster when rosterAvailable holds and asks for a new one
        // otherwise. An abandoned game skips returnPath, so its keys are not flushed.
        if (playGame(records, rosterAvailable(records.roster)) == GameEnd::played) returnPath();
        break;
      case '2':
        if (playGame(records, false) == GameEnd::played) returnPath();
        break;
      case '3':
        // scoresAvailable stays false until a turn has been played, so before any game choice 3
        // only buzzes.
        if (!records.sheet.scoresAvailable) {
          refuseScores();
          draw = kit::MenuDraw::plain;
          break;
        }
        showTotalScores(records.sheet);
        returnPath();
        break;
      case '4':
        kit::showHelpPages();
        returnPath();
        break;
      // Choice 6 is the only way out; choice 5 and any other value match no case, and the menu is
      // read again.
      case '6':
        return;
    }
  }
}

}  // namespace party
