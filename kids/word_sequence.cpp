/*
 * Runs a turn as a loop: draw an unused word, show the header with the tally so far, play the
 * word, then ask whether to go on. The tally is changed in place, so words finished before a
 * return stay counted. An abandoned word is undone in both the tally and the list's used marks.
 */
#include "kids/word_sequence.hpp"

#include <string>

#include "kids/score_numbers.hpp"
#include "kids/word_draw.hpp"
#include "kids/word_list.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "platform/pc.hpp"
#include "play/play_word.hpp"

namespace kids {

namespace {

// Row 2: the number of the word about to be played and the player, then how the words finished
// so far went.
void writeHeader(const TurnTally& finished, std::string_view playerName) {
  platform::clearScreen();
  kit::setColour(kit::colour::lightCyan);
  platform::gotoXY(5, 2);
  platform::writeText("Word number " + std::to_string(finished.wordsTried + 1) + ", " +
                      std::string(playerName));
  // Before the first word only the number and name are shown, so scorePercent is never called with
  // no words tried.
  if (finished.wordsTried <= 0) return;
  // For example, 5 words tried with 1 missed reads "4 out of 5".
  int solved = finished.wordsTried - finished.wordsMissed;
  platform::writeText(", you have gotten " + std::to_string(solved) + " out of " +
                      std::to_string(finished.wordsTried) + " for " +
                      std::to_string(roundedPercent(scorePercent(finished))) + "%");
  platform::endLine();
}

std::uint8_t promptForNext() {
  // Keys pressed during the word are flushed so they cannot answer the prompt.
  kit::flushKeys();
  kit::setColour(kit::colour::white);
  platform::gotoXY(25, 23);
  kit::printMarkup("Press Choice  <W>ord - - <M>enu", 0);
  kit::clickCue();
  for (;;) {
    std::uint8_t key = kit::readUpcasedKey();
    // Every other key is ignored. Enter and W both lead to another word, since only M and Escape
    // leave the loop.
    if (key == kit::kEnter || key == kit::kEscape || key == 'M' || key == 'W') return key;
  }
}

}  // namespace

SequenceEnd runWordSequence(TurnTally& tally, WordList& list, std::string_view playerName) {
  for (;;) {
    int entry = drawWord(list);
    writeHeader(tally, playerName);
    // The header is drawn from the finished words; this word is counted only afterwards, just
    // before it is played.
    ++tally.wordsTried;  // the word on screen
    play::WordResult result = play::playWord(list.words[entry], playerName);
    if (result.outcome == play::WordOutcome::abandoned) {
      // Clearing the mark and the count undoes the draw, so an abandoned word neither counts in
      // the score nor is kept from a later draw.
      list.usedMark[entry] = 0;
      --tally.wordsTried;
      kit::setColour(kit::colour::white);
      return SequenceEnd::escape;
    }
    if (result.outcome == play::WordOutcome::hung) ++tally.wordsMissed;
    std::uint8_t key = promptForNext();
    if (key == 'M') {
      // Only the menu exit clears the screen; the Escape exits only reset the colour.
      platform::clearScreen();
      kit::setColour(kit::colour::white);
      return SequenceEnd::menu;
    }
    if (key == kit::kEscape) {
      kit::setColour(kit::colour::white);
      return SequenceEnd::escape;
    }
  }
}

}  // namespace kids
