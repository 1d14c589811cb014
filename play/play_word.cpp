#include "play/play_word.hpp"

#include <cstdint>
#include <string>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"
#include "play/board.hpp"
#include "play/edition.hpp"
#include "play/hanging.hpp"
#include "play/letters.hpp"
#include "play/play_style.hpp"
#include "play/remarks.hpp"
#include "play/rescue.hpp"
#include "play/spoken_board.hpp"
#include "play/stages.hpp"

namespace play {

namespace {

// The word being played.
struct WordPlay {
  std::string_view word;
  int length = 0;
  std::string lettersFound;  // distinct guesses found so far, in the order found
  std::string misses;        // the wrong guesses, in the order listed
  int shownCount = 0;        // positions shown
  int missCount = 0;
  int missRow = GallowsBoard::firstMissRow;  // where the next miss is listed
};

bool found(const WordPlay& play, char guess) {
  return play.lettersFound.find(guess) != std::string::npos;
}

// Waits for a letter A to Z (either case) or Escape; every other code is dropped silently, the
// second code of an extended key too, so the Up arrow (0, 72) is an "H".
std::uint8_t readGuess() {
  std::uint8_t key = kit::readUpcasedKey();
  while (key != kit::kEscape && !isGuessLetter(key)) key = kit::readUpcasedKey();
  return key;
}

void sayAlreadyUsed(const PlayStyle& style) {
  kit::setColour(kit::colour::lightGreen);
  kit::centreRow(GallowsBoard::alreadyUsedRow, "letter already used");
  kit::setColour(kit::colour::white);
  kit::slideCue();
  platform::delay(style.alreadyUsedPauseMs);
  kit::clearRow(GallowsBoard::alreadyUsedRow);
}

// The guess is in the word: a rising sweep, then it shows in all its places. True when solved.
bool hit(WordPlay& play, char guess, std::string_view playerName, const PlayStyle& style) {
  if (kit::state.session.soundOn) {
    playSweep(style.hitSweep);  // the click below ends its last tone
  } else {
    platform::delay(kSilentSoundMs);
  }
  for (int i = 1; i <= play.length; ++i) {
    if (play.word[i - 1] != guess) continue;
    showLetter(play.length, i, guess);
    ++play.shownCount;
  }
  kit::clickCue();
  if (play.shownCount < play.length) {
    play.lettersFound += guess;
    speakWord(play.word, play.lettersFound);
    return false;
  }
  drawRescue(play.length, playerName, style);
  speakWord(play.word, play.word);
  return true;
}

// The guess is not in the word: listed, maybe remarked on, and a stage more. True when hung.
bool miss(WordPlay& play, char guess, std::string_view playerName, const PlayStyle& style) {
  ++play.missCount;
  listMiss(guess, play.missRow++);
  play.misses += guess;
  speakMisses(play.misses);
  showRemark(style);
  kit::slideCue();
  if (play.missCount < kHangingMiss) {
    drawStage(play.missCount);
    return false;
  }
  drawHanging(play.word, playerName, style);
  speakWord(play.word, play.word);
  return true;
}

// No key can guess a character other than A to Z, so every such character of the word (a
// hyphen, a blank, a digit) is processed as a hit before the first key, in the order they first
// appear. True when that already solves the word (a word of hyphens only).
bool showNonLetters(WordPlay& play, std::string_view playerName, const PlayStyle& style) {
  for (char ch : play.word) {
    if (isGuessLetter(static_cast<std::uint8_t>(ch)) || found(play, ch)) continue;
    kit::state.session.lastKey = static_cast<std::uint8_t>(ch);
    if (hit(play, ch, playerName, style)) return true;
  }
  return false;
}

}  // namespace

WordResult playWord(std::string_view word, std::string_view playerName) {
  const PlayStyle& style = playStyle();
  WordPlay play;
  // The board has room for the edition's longest word and no more.
  play.word = word.substr(0, static_cast<std::size_t>(style.longestWord));
  play.length = static_cast<int>(play.word.size());
  drawBoard(play.length);
  speakWord(play.word, "");
  speakMisses("");

  if (showNonLetters(play, playerName, style)) return {WordOutcome::solved, play.missCount};
  if (play.lettersFound.empty()) kit::clickCue();  // the hits before the first key clicked already

  for (;;) {
    std::uint8_t key = readGuess();
    if (key == kit::kEscape) return {WordOutcome::abandoned, play.missCount};
    char guess = static_cast<char>(key);
    kit::setColour(kit::colour::white);
    if (found(play, guess)) {
      sayAlreadyUsed(style);
    } else if (play.word.find(guess) != std::string_view::npos) {
      if (hit(play, guess, playerName, style)) return {WordOutcome::solved, play.missCount};
    } else if (miss(play, guess, playerName, style)) {
      return {WordOutcome::hung, play.missCount};
    }
  }
}

}  // namespace play
