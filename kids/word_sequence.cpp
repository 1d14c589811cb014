#include "kids/word_sequence.hpp"

#include <string>

#include "kids/records.hpp"
#include "kids/score_numbers.hpp"
#include "kids/word_list.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"
#include "play/play_word.hpp"

namespace kids {

namespace {

// Row 2: the word's number and the player, then how the finished words went.
void writeHeader() {
  TurnTally& tally = records.tally;
  int finished = tally.wordsTried - 1;
  platform::clearScreen();
  kit::setColour(kit::colour::lightCyan);
  platform::gotoXY(5, 2);
  platform::writeText("Word number " + std::to_string(tally.wordsTried) + ", " +
                      records.playerName);
  if (finished <= 0) return;
  int solved = finished - tally.wordsMissed;
  tally.scorePercent = static_cast<double>(solved) / finished * 100.0;
  platform::writeText(", you have gotten " + std::to_string(solved) + " out of " +
                      std::to_string(finished) + " for " +
                      std::to_string(roundedPercent(tally.scorePercent)) + "%");
  platform::endLine();
}

std::uint8_t promptForNext() {
  kit::flushKeys();
  kit::setColour(kit::colour::white);
  platform::gotoXY(25, 23);
  kit::printMarkup("Press Choice  <W>ord - - <M>enu", 0);
  kit::clickCue();
  for (;;) {
    std::uint8_t key = kit::readUpcasedKey();
    if (key == kit::kEnter || key == kit::kEscape || key == 'M' || key == 'W') return key;
  }
}

}  // namespace

void runWordSequence() {
  for (;;) {
    drawWord();
    ++records.tally.wordsTried;
    writeHeader();
    play::WordResult result =
        play::playWord(wordList.words[wordList.currentWord], records.playerName);
    if (result.outcome == play::WordOutcome::abandoned) {
      wordList.usedMark[wordList.currentWord] = 0;
      --records.tally.wordsTried;
      kit::setColour(kit::colour::white);
      return;
    }
    if (result.outcome == play::WordOutcome::hung) ++records.tally.wordsMissed;
    std::uint8_t key = promptForNext();
    if (key == 'M') platform::clearScreen();
    if (key == 'M' || key == kit::kEscape) {
      kit::setColour(kit::colour::white);
      return;
    }
  }
}

}  // namespace kids
