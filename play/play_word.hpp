#pragma once
#include <string_view>

// Playing one word: the board, the guess loop and its end, shared by both editions.
namespace play {

enum class WordOutcome { solved, hung, abandoned };

struct WordResult {
  WordOutcome outcome;
  int missCount;  // 0-10 solved, 11 hung, the misses so far when abandoned
};

// Plays the word on a screen cleared but for row 2, in the chosen edition's style, and returns
// when it is solved, hung or abandoned. Positions holding anything but A to Z (a hyphen, a blank,
// a digit) cannot be guessed, so they are shown before the first key. On return lastKey is Escape
// after abandoned, otherwise the last guess processed.
WordResult playWord(std::string_view word, std::string_view playerName);

}  // namespace play
