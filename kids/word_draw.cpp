#include "kids/word_draw.hpp"

#include "platform/pc.hpp"

namespace kids {

namespace {

// Used words one draw may meet in its scans before it starts the list over. A fixed count, not
// the list's length, so a long list whose first unused word lies far back also starts over.
constexpr int kUsedWordsBeforeRestart = 464;

void clearUsedMarks(WordList& wordList) {
  for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) wordList.usedMark[entry] = 0;
}

// Scans the list from the front until an unused word shows that a fresh pick can succeed, or
// until the draw has met its limit of used words and the list starts over.
void scanForUnusedWord(WordList& wordList, int& usedWordsMet) {
  for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) {
    if (wordList.usedMark[entry] == 0) return;
    if (++usedWordsMet == kUsedWordsBeforeRestart) {
      clearUsedMarks(wordList);
      return;
    }
  }
}

}  // namespace

int drawWord(WordList& wordList) {
  int usedWordsMet = 0;
  for (;;) {
    int pick = platform::random(wordList.wordsLoaded) + 1;
    if (wordList.usedMark[pick] == 0) {
      wordList.usedMark[pick] = pick;
      return pick;
    }
    scanForUnusedWord(wordList, usedWordsMet);
  }
}

}  // namespace kids
