/*
 * Tests drawing a word from the kids' word list. The fixture fills its own list with words W1, W2
 * and so on, marks chosen entries as used, and counts how many marks are set. It can also count
 * how many numbers the shared random engine handed out, by stepping a copy of its earlier state
 * until the two match. The tests check three things: when a draw clears every mark but the word it
 * returns, how many picks and scans lead up to that, and that a draw otherwise returns a word that
 * was unused when picked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "kids/word_draw.hpp"
#include "kids/word_list.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

using platform::headless::HeadlessPc;

class WordDraw : public ::testing::Test {
 protected:
  // Entries are one-based: words go into 1..count and entry 0 is never filled. Starting from
  // WordList{} clears every word and mark a previous call left behind.
  void useWords(int count) {
    wordList = kids::WordList{};
    for (int entry = 1; entry <= count; ++entry) {
      std::string word = "W";
      word += std::to_string(entry);
      wordList.words[entry] = word;
    }
    wordList.wordsLoaded = count;
  }

  void markUsed(int first, int last) {
    // A used entry holds its own number as its mark (entry 3 holds 3), and 0 means unused, which
    // is why the tests compare usedMark[current] with current.
    for (int entry = first; entry <= last; ++entry) wordList.usedMark[entry] = entry;
  }

  // Counts the non-zero marks over the whole array, not just the first wordsLoaded entries.
  int marksSet() const {
    const auto& marks = wordList.usedMark;
    return static_cast<int>(
        std::count_if(marks.begin(), marks.end(), [](int m) { return m != 0; }));
  }

  // How many random picks the engine made since it stood at before.
  static int picksSince(std::mt19937 before) {
    int picks = 0;
    // Only ends once the shared engine's state lies ahead of before; each step consumes one
    // output, so the count is the number of draws drawWord made.
    while (before != platform::pc.random.engine) {
      before();
      ++picks;
    }
    return picks;
  }

  HeadlessPc machine;
  kids::WordList wordList;  // the test's own
};

TEST_F(WordDraw, OneWordIsDrawnAgainOnceItsMarkIsCleared) {
  useWords(1);
  EXPECT_EQ(kids::drawWord(wordList), 1);
  EXPECT_EQ(wordList.usedMark[1], 1);
  // The only word is already marked, yet it comes back and stays marked, so the list started over.
  EXPECT_EQ(kids::drawWord(wordList), 1);
  EXPECT_EQ(wordList.usedMark[1], 1);
}

TEST_F(WordDraw, ThreeUsedWordsStartOverDuringThe155thScan) {
  useWords(3);
  markUsed(1, 3);
  std::mt19937 before = platform::pc.random.engine;
  const int current = kids::drawWord(wordList);
  // After 155 failed picks and scans, the 156th pick lands once the marks have been cleared.
  EXPECT_EQ(picksSince(before), 156) << "155 failed picks, each followed by a scan, then one";
  EXPECT_EQ(marksSet(), 1);
  EXPECT_EQ(wordList.usedMark[current], current);
}

TEST_F(WordDraw, OneScanMeeting464UsedWordsStartsOver) {
  // With 463 used entries in front, entry 464 is still free; with 464, a scan meets 464 used
  // words, the count that makes it start over.
  for (int usedInFront : {463, 464}) {
    useWords(500);
    markUsed(1, usedInFront);
    // A seed whose first pick hits a used word, so that a scan follows, and whose second pick
    // hits an unused one.
    std::uint32_t seed = 1;
    // Replays mt19937 with the same "% 500 + 1" mapping the test expects drawWord to use. The
    // first pick must land on a used entry and the second above 464.
    for (;; ++seed) {
      std::mt19937 probe(seed);
      int first = static_cast<int>(probe() % 500u) + 1;
      int second = static_cast<int>(probe() % 500u) + 1;
      if (first <= usedInFront && second > 464) break;
    }
    // Seeding the shared engine makes drawWord's picks match the probe's.
    platform::pc.random.seed(seed);
    int current = kids::drawWord(wordList);
    if (usedInFront == 464) {
      EXPECT_EQ(marksSet(), 1) << "the scan met 464 used words and cleared every mark";
    } else {
      EXPECT_EQ(marksSet(), 464) << "the scan found entry 464 unused before its 464th used word";
      EXPECT_GT(current, 463);
    }
    EXPECT_EQ(wordList.usedMark[current], current);
  }
}

TEST_F(WordDraw, AlwaysReturnsAWordUnusedWhenPicked) {
  // The counts take in the 155 and 464 limits from the tests above, their neighbours, and a
  // one-word list.
  for (int count : {1, 2, 3, 7, 155, 464, 465, 500}) {
    useWords(count);
    // Drawing 3 × count + 10 times goes through the whole list several times, so every count
    // reaches at least one start-over.
    for (int draw = 0; draw < 3 * count + 10; ++draw) {
      const auto before = wordList.usedMark;
      int current = kids::drawWord(wordList);
      ASSERT_GE(current, 1);
      ASSERT_LE(current, count);
      ASSERT_EQ(wordList.usedMark[current], current);
      // A start-over leaves a single mark; for a one-word list every draw looks like one.
      bool startedOver = marksSet() == 1;
      if (!startedOver) {
        // Otherwise the word was free before this draw, and exactly one mark was added.
        ASSERT_EQ(before[current], 0) << count << " words, draw " << draw;
        ASSERT_EQ(marksSet(), 1 + static_cast<int>(std::count_if(before.begin(), before.end(),
                                                                 [](int m) { return m != 0; })));
      }
    }
  }
}

}  // namespace
