/*
 * Tests one turn of play with a list holding only "CAT". Sequence resets the records and the list,
 * sets the player's name and tally, and fills entry 1. run calls runWordSequence inside the
 * headless machine, consuming keys typed beforehand, and keeps the SequenceEnd it returns. The
 * tests check the header's text and colour, what an Escape in the middle of a word leaves behind,
 * and each way out of the prompt shown after a word.
 */
#include <gtest/gtest.h>

#include <string>

#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/word_list.hpp"
#include "kids/word_sequence.hpp"
#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/support/fresh_program.hpp"

using platform::headless::HeadlessPc;

namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;
kids::WordList wordList;

// A turn of Sue's with a one-word list, as the menu starts it.
struct Sequence {
  // tried and missed seed the tally, so the header's word number is tried + 1.
  explicit Sequence(int tried = 0, int missed = 0) {
    resetProgram({kids::kEdition, false}, records, wordList);
    records.playerName = "Sue";
    records.tally = {tried, missed};
    wordList.words[1] = "CAT";
    wordList.wordsLoaded = 1;
  }
  int run() {
    return pc.run(
        [this] { end = kids::runWordSequence(records.tally, wordList, records.playerName); });
  }
  // The header is read as 70 characters from column 5 of row 2.
  std::string header() const { return pc.text(5, 2, 70); }
  HeadlessPc pc;
  kids::SequenceEnd end{};
};

std::string trimmed(std::string s) {
  // A string of only spaces comes back empty, because npos + 1 wraps to 0.
  return s.erase(s.find_last_not_of(' ') + 1);
}

}  // namespace

TEST(WordSequence, HeaderShowsTheWordNumberAndTheScoreSoFar) {
  struct Case {
    int tried, missed;
    std::string header;
    double percent;
  };
  // The header rounds the score: 2 of 3 is 66.7 and shows 67; 1 of 8 is 12.5 and shows 13. With
  // nothing tried, no score is shown and scorePercent gives 0.
  const Case cases[] = {
      {0, 0, "Word number 1, Sue", 0},
      {3, 1, "Word number 4, Sue, you have gotten 2 out of 3 for 67%", 200.0 / 3},
      {8, 7, "Word number 9, Sue, you have gotten 1 out of 8 for 13%", 12.5},
      {5, 5, "Word number 6, Sue, you have gotten 0 out of 5 for 0%", 0},
      {4, 0, "Word number 5, Sue, you have gotten 4 out of 4 for 100%", 100},
  };
  for (const Case& c : cases) {
    Sequence s(c.tried, c.missed);
    // Escape is queued before the run, so the turn ends just after the header is drawn.
    s.pc.typeCode(27);
    s.run();
    EXPECT_EQ(trimmed(s.header()), c.header);
    EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(5, 2)), 11);
    EXPECT_DOUBLE_EQ(kids::scorePercent(records.tally), c.percent);
  }
}

TEST(WordSequence, EscapeInAWordGivesTheWordAndItsNumberBack) {
  Sequence s(4, 1);
  // After guessing C and pressing Escape, the tally is untouched, the word is not marked used, and
  // the C stays on screen.
  s.pc.type("C\x1b");
  s.run();
  EXPECT_EQ(kit::state.session.lastKey, 27);
  EXPECT_EQ(records.tally.wordsTried, 4);
  EXPECT_EQ(records.tally.wordsMissed, 1);
  EXPECT_EQ(wordList.usedMark[1], 0);
  EXPECT_EQ(s.pc.text(38, 20, 1), "C");  // the screen is left as it was
}

TEST(WordSequence, PromptAfterAWordAndTheWaysOut) {
  struct Case {
    std::string name;
    std::string guesses;
    std::string choice;  // typed at the prompt
    bool arrowRight;
    std::uint8_t lastKey;
    int tried, missed;
    bool cleared;
  };
  // "tca" solves the word in small letters, and "BDEFGHIJKLM" makes eleven misses and hangs. At
  // the prompt, x and 5 are passed over until Escape. W or Enter plays the only word again, so the
  // tally reaches 2 before the second Escape.
  const Case cases[] = {
      {"solved then M", "CAT", "M", false, 'M', 1, 0, true},
      {"solved then m", "tca", "m", false, 'M', 1, 0, true},
      {"hung then M", "BDEFGHIJKLM", "M", false, 'M', 1, 1, true},
      {"Right arrow is M", "CAT", "", true, 'M', 1, 0, true},
      {"Escape at the prompt keeps the word", "CAT", "x5\x1b", false, 27, 1, 0, false},
      {"W plays the next word", "CAT", "wCAT\x1b", false, 27, 2, 0, false},
      {"Enter plays the next word", "CAT", "\rCAT\x1b", false, 27, 2, 0, false},
  };
  for (const Case& c : cases) {
    Sequence s;
    s.pc.type(c.guesses);
    s.pc.type(c.choice);
    if (c.arrowRight) s.pc.typeExtended(77);
    s.run();
    EXPECT_EQ(kit::state.session.lastKey, c.lastKey) << c.name;
    EXPECT_EQ(records.tally.wordsTried, c.tried) << c.name;
    EXPECT_EQ(records.tally.wordsMissed, c.missed) << c.name;
    // A word that was finished, solved or hung, is marked used in every case.
    EXPECT_EQ(wordList.usedMark[1], 1) << c.name;
    // Leaving by M or the Right arrow clears the screen; the other cases leave the prompt showing.
    EXPECT_EQ(s.pc.screenText().find_first_not_of(" \n") == std::string::npos, c.cleared) << c.name;
    if (!c.cleared) {
      EXPECT_EQ(s.pc.text(25, 23, 31), "Press Choice  <W>ord - - <M>enu") << c.name;
    }
    // Every way out leaves the text colour's foreground at 15.
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), 15) << c.name;
  }
}
