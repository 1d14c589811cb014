/*
 * Shows the results screen and resets a turn. showResults lists every word marked used in
 * 20-column cells, pausing a second after each word and waiting for Enter after each full page. It
 * then writes the tally and the rounded percentage, with praise at 90 or more. Its return says
 * whether the closing key was Escape. resetTurn zeroes the tally, clears turnEntered and clears
 * every used mark.
 */
#include "kids/results.hpp"

#include <string>

#include "kids/records.hpp"
#include "kids/score_numbers.hpp"
#include "kids/word_list.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

constexpr int kColumnWidth = 20;   // four words to a row of 80 columns
constexpr int kWordsPerPage = 92;  // 23 full rows under the heading

void writeHeading() {
  platform::writeText("Checking words ....");
  platform::endLine();
}

void waitForEnter() {
  kit::printMarkup("Press <ENTER> to continue", 0);
  kit::readKeyAmong("\r");
}

// Lists the words drawn in the turn, in word-list order; returns how many.
int listWordsTried(const WordList& wordList) {
  int listed = 0;
  // Entries are counted from 1, so the loop runs from 1 to wordsLoaded inclusive.
  for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) {
    if (wordList.usedMark[entry] == 0) continue;
    std::string cell = wordList.words[entry];
    // Padding or cutting every cell to 20 characters makes four cells exactly fill an 80-column
    // row, so no line end is written between rows.
    cell.resize(kColumnWidth, ' ');
    platform::writeText(cell);
    ++listed;
    // After the 92nd word, the 184th and so on, Enter is awaited, the screen cleared and the
    // heading rewritten. Every other word gets the one-second pause instead.
    if (listed % kWordsPerPage == 0) {
      waitForEnter();
      platform::clearScreen();
      writeHeading();
    } else {
      platform::delay(1000);
    }
  }
  return listed;
}

void writeNumber(long number) {
  platform::writeText(std::to_string(number));
}

void writeScore(const TurnTally& tally, std::string_view playerName) {
  platform::writeText(playerName);
  platform::writeText(", you tried ");
  writeNumber(tally.wordsTried);
  platform::writeText(" words");
  // The missed clause appears only when a word was missed, while the score line below always shows
  // both counts.
  if (tally.wordsMissed > 0) {
    platform::writeText(", and missed ");
    writeNumber(tally.wordsMissed);
    platform::writeText(".");
  }
  platform::endLine();
  // Praise uses the rounded value. 179 tried with 21 missed is 89.5 raw, shown as 90 and praised.
  long shown = roundedPercent(scorePercent(tally));
  platform::writeText("Your score is ");
  writeNumber(tally.wordsTried);
  platform::writeText("-");
  writeNumber(tally.wordsMissed);
  platform::writeText(" for ");
  writeNumber(shown);
  platform::writeText("%!");
  if (shown >= 90) {
    kit::setColour(kit::colour::yellow);
    platform::writeText(" Really great work, ");
    kit::setColour(kit::colour::lightGreen);
    platform::writeText(playerName);
    kit::setColour(kit::colour::yellow);
    platform::writeText("!");
  }
  platform::endLine();
  kit::setColour(kit::colour::white);
}

}  // namespace

ResultsEnd showResults(const TurnTally& tally, const WordList& list, std::string_view playerName,
                       ResultsNext next) {
  platform::clearScreen();
  kit::setColour(kit::colour::white);
  writeHeading();
  int listed = listWordsTried(list);
  kit::clickCue();
  // A last row holding 1 to 3 cells needs its own line end. For example, 9 words leave one cell on
  // the last row, while 8 words end exactly at a row's edge.
  if (listed % 4 != 0) platform::endLine();
  if (listed > 0) {
    platform::endLine();
    writeScore(tally, playerName);
  } else {
    kit::setColour(kit::colour::yellow);
    platform::writeText("You have tried zero words at this time");
    platform::endLine();
    kit::setColour(kit::colour::white);
  }
  platform::endLine();
  kit::printMarkup(next == ResultsNext::topTen ? "Press <ANY KEY> for Top Ten"
                                               : "Press <ANY KEY> for Options Menu",
                   0);
  // Pending keys are flushed so that only a key pressed after the prompt closes the screen.
  kit::flushKeys();
  return kit::readAnyKey() == kit::kEscape ? ResultsEnd::escape : ResultsEnd::otherKey;
}

void resetTurn(TurnTally& tally, bool& turnEntered, WordList& list) {
  platform::clearScreen();
  platform::gotoXY(28, 11);
  platform::writeText("Erasing previous data ....");
  tally = TurnTally{};
  turnEntered = false;
  // Used marks are cleared over the same range, 1 to wordsLoaded, that listWordsTried reads.
  for (int entry = 1; entry <= list.wordsLoaded; ++entry) list.usedMark[entry] = 0;
}

}  // namespace kids
