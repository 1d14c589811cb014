#include "party/turns.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "party/coloured_text.hpp"
#include "party/records.hpp"
#include "platform/pc.hpp"
#include "play/play_word.hpp"
#include "play/stages.hpp"

namespace party {

namespace {

// A word abandoned or left unplayed counts as hung.
constexpr std::int16_t abandonedScore = play::kStages + 1;

using SheetRow = std::array<std::int16_t, kMaxWords>;

// "Player NAME's Turn" about the middle of row 8; any single code starts the turn, so the second
// code of an extended key is the first guess of the word.
void waitUntilReady(const std::string& name) {
  platform::clearScreen();
  platform::gotoXY(32 - static_cast<int>(name.size()) / 2, 8);
  writeColoured(kit::colour::white, "Player ");
  writeColoured(kit::colour::yellow, name);
  writeColoured(kit::colour::white, "'s Turn");
  kit::buzzCue();
  platform::gotoXY(28, 12);
  kit::printMarkup("Press <ANY KEY> When Ready", 0);
  kit::flushKeys();
  kit::readAnyKey();
}

// Row 2, centred: whose turn and which word.
void writeHeader(const std::string& name, int word) {
  const std::string number = std::to_string(word);
  const std::string middle = "'s turn for word number ";
  const std::string header = "It is " + name + middle + number;
  platform::clearScreen();
  platform::gotoXY(40 - static_cast<int>(header.size()) / 2, 2);
  writeColoured(kit::colour::lightCyan, "It is ");
  writeColoured(kit::colour::yellow, name);
  writeColoured(kit::colour::lightCyan, middle);
  writeColoured(kit::colour::yellow, number);
  kit::setColour(kit::colour::white);
}

// After a solved or hung word: true with Enter, false when the player leaves the turn with
// Escape.
bool promptAfterWord(bool forNextPlayer) {
  kit::flushKeys();
  kit::setColour(kit::colour::white);
  if (forNextPlayer) {
    platform::gotoXY(26, 23);
    kit::printMarkup("Press <ENTER> For Next Player", 0);
  } else {
    platform::gotoXY(28, 23);
    kit::printMarkup("Press <ENTER> to Continue", 0);
  }
  kit::clickCue();
  return kit::readKeyAmong("\r\x1b") == kit::kEnter;
}

// Words first to wordCount (1-based) of the row count as hung.
void abandonFrom(SheetRow& cells, int first, int wordCount) {
  if (first > wordCount) return;
  std::fill(cells.begin() + (first - 1), cells.begin() + wordCount, abandonedScore);
}

// Player i plays the words in order until the last one or until Escape.
void playTurn(ScoreSheet& sheet, int player) {
  const std::string& name = sheet.playerNames[player - 1];
  SheetRow& cells = sheet.misses[player - 1];
  const bool lastPlayer = player == sheet.playerCount;
  waitUntilReady(name);
  for (int word = 1; word <= sheet.wordCount; ++word) {
    writeHeader(name, word);
    play::WordResult result = play::playWord(sheet.words[word - 1], name);
    if (result.outcome == play::WordOutcome::abandoned) {
      abandonFrom(cells, word, sheet.wordCount);
      return;
    }
    cells[word - 1] = static_cast<std::int16_t>(result.missCount);
    const bool lastWord = word == sheet.wordCount;
    if (!promptAfterWord(lastWord && !lastPlayer)) {
      abandonFrom(cells, word + 1, sheet.wordCount);
      return;
    }
  }
}

}  // namespace

void runTurns(const PartyRoster& roster, const MysteryWords& mystery, ScoreSheet& sheet) {
  // The sheet keeps the game as it was played, whatever later happens to the roster.
  sheet.playerCount = roster.playerCount;
  sheet.playerNames = roster.playerNames;
  sheet.wordCount = mystery.wordCount;
  sheet.words = mystery.words;
  for (int player = 1; player <= sheet.playerCount; ++player) {
    playTurn(sheet, player);
    sheet.scoresAvailable = true;
  }
  kit::setColour(kit::colour::white);
}

}  // namespace party
