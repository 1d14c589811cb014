#include "kids/word_draw.hpp"

#include "kids/word_list.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

// Used words one draw may meet in its scans before it starts the list over. A fixed count, not
// the list's length, so a long list whose first unused word lies far back also starts over.
constexpr int kUsedWordsBeforeRestart = 464;

void clearUsedMarks() {
  for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) wordList.usedMark[entry] = 0;
}

// Scans the list from the front until an unused word shows that a fresh pick can succeed, or
// until the draw has met its limit of used words and the list starts over.
void scanForUnusedWord(int& usedWordsMet) {
  for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) {
    if (wordList.usedMark[entry] == 0) return;
    if (++usedWordsMet == kUsedWordsBeforeRestart) {
      clearUsedMarks();
      return;
    }
  }
}

}  // namespace

void drawWord() {
  int usedWordsMet = 0;
  for (;;) {
    int pick = platform::random(wordList.wordsLoaded) + 1;
    if (wordList.usedMark[pick] == 0) {
      wordList.usedMark[pick] = pick;
      wordList.currentWord = pick;
      return;
    }
    scanForUnusedWord(usedWordsMet);
  }
}

}  // namespace kids
