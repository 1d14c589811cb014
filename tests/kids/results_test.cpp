/*
 * Checks the results screen shown after a turn, the Escape path of closeGame, and resetTurn. Each
 * test builds a headless machine, calls start() to reset the shared records and word list, fills
 * the list and sets the tally. It then runs kids::showResults through the showResults helper and
 * reads back rows, colours, the simulated clock, the last key and the run's result. Whole screens
 * are compared with goldens named by word count.
 */
#include "kids/results.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kids/close_game.hpp"
#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/word_list.hpp"
#include "kit/colours.hpp"
#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/golden.hpp"

namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;
kids::WordList wordList;

using platform::headless::HeadlessPc;

// Called first in every test because records and wordList outlive each test. The name set here is
// the one the score lines quote, and clearing after setting blue paints the whole screen blue.
void start() {
  resetProgram({kids::kEdition}, records, wordList);
  records.playerName = "Sue";
  platform::setBackground(kit::colour::blue);
  platform::clearScreen();
}

// A list of loaded words of which the first `used` carry a mark, numbered backwards so that
// the order of play differs from the order of the list; a few unused words sit between them.
void fillWordList(int used) {
  kids::WordList& list = wordList;
  // entry is pre-incremented, so index 0 stays unused. For used = 4 the list is WORD1 (mark 4),
  // WORD2 (3), WORD3 (2), UNUSED, WORD4 (1), UNUSED, and wordsLoaded is 6.
  int entry = 0;
  for (int i = 1; i <= used; ++i) {
    list.words[++entry] = "WORD" + std::to_string(i);
    list.usedMark[entry] = used - i + 1;
    if (i % 3 == 0) list.words[++entry] = "UNUSED";
  }
  list.words[++entry] = "UNUSED";
  list.wordsLoaded = entry;
  records.tally.wordsTried = used;
}

int showResults(HeadlessPc& pc, kids::ResultsNext next = kids::ResultsNext::optionsMenu) {
  return pc.run([next] { kids::showResults(records.tally, wordList, records.playerName, next); });
}

TEST(Results, ListAndClosingLinesForDifferentCountsOfWords) {
  struct Case {
    int words;
    int missed;
    bool afterGame;
  };
  // Four words with one missed run with ResultsNext::topTen, as after a game, while the other
  // cases return to the options menu, so the goldens cover both follow-ups.
  for (Case c : {Case{0, 0, false}, Case{4, 1, true}, Case{5, 0, false}}) {
    SCOPED_TRACE(c.words);
    HeadlessPc pc;
    start();
    fillWordList(c.words);
    records.tally.wordsMissed = c.missed;
    // No key is typed, so each run ends at -1. The clock then counts the pauses: four words give 4
    // × 1000 + 1 = 4001, and zero words give 1.
    EXPECT_EQ(
        showResults(pc, c.afterGame ? kids::ResultsNext::topTen : kids::ResultsNext::optionsMenu),
        -1);
    expectScreen(pc, "results_" + std::to_string(c.words));
    // A second of pause after each word, then the click.
    EXPECT_EQ(pc.clock(), c.words * 1000 + 1);
  }
}

TEST(Results, NoWordsTriedIsSaidInYellow) {
  HeadlessPc pc;
  start();
  showResults(pc);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(1, 2)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(1, 4)), kit::colour::white);
}

// Screen percentages round half away from zero, so 7/8 = 87.5% shows 88. Praise comes at 29-3
// (26/29 ≈ 89.66%, shown 90) but not at 28-3 (25/28 ≈ 89.29%, shown 89). With none missed, the
// first line drops its missed clause.
TEST(Results, ScoreLinesPercentageAndPraise) {
  struct Case {
    int tried;
    int missed;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {8, 1, "Sue, you tried 8 words, and missed 1.", "Your score is 8-1 for 88%!"},
      {8, 0, "Sue, you tried 8 words", "Your score is 8-0 for 100%! Really great work, Sue!"},
      {29, 3, "Sue, you tried 29 words, and missed 3.",
       "Your score is 29-3 for 90%! Really great work, Sue!"},
      {28, 3, "Sue, you tried 28 words, and missed 3.", "Your score is 28-3 for 89%!"},
      {3, 1, "Sue, you tried 3 words, and missed 1.", "Your score is 3-1 for 67%!"},
      {1, 1, "Sue, you tried 1 words, and missed 1.", "Your score is 1-1 for 0%!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    HeadlessPc pc;
    start();
    fillWordList(1);
    records.tally.wordsTried = c.tried;
    records.tally.wordsMissed = c.missed;
    showResults(pc);
    EXPECT_EQ(pc.row(4), std::string(c.first) + std::string(80 - strlen(c.first), ' '));
    EXPECT_EQ(pc.row(5), std::string(c.second) + std::string(80 - strlen(c.second), ' '));
    // The tolerance scales with the exact value, so for 1-1 the exact 0 allows no error at all.
    double exact = (c.tried - c.missed) * 100.0 / c.tried;
    EXPECT_NEAR(kids::scorePercent(records.tally), exact, 1e-11 * exact);
  }
}

TEST(Results, PraiseIsYellowWithTheNameInGreen) {
  HeadlessPc pc;
  start();
  fillWordList(8);
  showResults(pc);
  const std::string line = "Your score is 8-0 for 100%! Really great work, Sue!";
  ASSERT_EQ(pc.text(1, 6, static_cast<int>(line.size())), line);
  // find is 0-based and screen columns start at 1. So praise is the column of the blank before the
  // praise, and name is the column of the name's first letter; name + 3 is the exclamation mark
  // after a three-letter name.
  const int praise = static_cast<int>(line.find(" Really")) + 1;
  const int name = static_cast<int>(line.find("Sue")) + 1;
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(praise - 1, 6)), kit::colour::white);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(praise + 1, 6)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(name, 6)), kit::colour::lightGreen);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(name + 3, 6)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(1, 8)), kit::colour::white);
}

TEST(Results, NinetyTwoWordsFillAPageThatWaitsForEnter) {
  HeadlessPc pc;
  start();
  // 92 words fill one page, the last at column 61 of row 24. The x and Escape typed first do not
  // get past the Enter prompt on row 25.
  fillWordList(92);
  records.tally.wordsMissed = 2;
  pc.type("x");
  pc.typeCode(27);
  EXPECT_EQ(showResults(pc), -1);
  EXPECT_EQ(pc.row(1).substr(0, 19), "Checking words ....");
  EXPECT_EQ(pc.text(61, 24, 20), "WORD92              ");
  EXPECT_EQ(pc.text(1, 25, 26), "Press <ENTER> to continue ");
  EXPECT_EQ(pc.clock(), 91 * 1000);  // no pause after the 92nd word
}

TEST(Results, AfterEnterTheNextPageCarriesTheRestAndTheClosingLines) {
  // 92 words end the first page exactly and 93 carry one word to a second page; the typed Enter
  // passes the page prompt.
  for (int words : {92, 93}) {
    SCOPED_TRACE(words);
    HeadlessPc pc;
    start();
    fillWordList(words);
    records.tally.wordsMissed = 2;
    pc.type("\r");
    EXPECT_EQ(showResults(pc), -1);
    expectScreen(pc, "results_" + std::to_string(words));
  }
}

TEST(Results, TheClosingKeyIsLeftInLastKeyAndKeysTypedBeforeAreDiscarded) {
  // The 'q' typed at 500 ms lands while the list is still being written (the first pause runs to
  // 1000 ms), and it is dropped. The closing key stays in lastKey, and the run returns 0.
  for (std::uint8_t closing : {std::uint8_t{27}, std::uint8_t{'m'}}) {
    HeadlessPc pc;
    start();
    fillWordList(2);
    pc.typeAt(500, 'q');  // typed while the list is written
    pc.typeCode(closing);
    EXPECT_EQ(showResults(pc), 0);
    EXPECT_EQ(kit::state.session.lastKey, closing);
  }
}

TEST(Results, AGameLeftWithEscapeShowsNothing) {
  HeadlessPc pc;
  start();
  fillWordList(3);
  const std::string before = pc.screenText();
  // Set beforehand so the check below shows that closeGame leaves it as it was.
  kit::state.session.lastKey = 27;
  EXPECT_EQ(pc.run([] { kids::closeGame(kids::SequenceEnd::escape, records, wordList); }),
            0);  // no key read
  EXPECT_EQ(pc.screenText(), before);
  EXPECT_EQ(kit::state.session.lastKey, 27);
}

TEST(Results, ResetTurnClearsTheCountsTheMarksAndTheEntry) {
  HeadlessPc pc;
  start();
  fillWordList(7);
  records.tally = {7, 2};
  records.turnEntered = true;
  // Text written first makes the blank row 1 below show that the screen was cleared before the
  // message.
  platform::writeText("old text");
  kids::resetTurn(records.tally, records.turnEntered, wordList);
  const std::string message = "Erasing previous data ....";
  EXPECT_EQ(pc.text(28, 11, static_cast<int>(message.size())), message);
  EXPECT_EQ(pc.row(1), std::string(80, ' '));
  EXPECT_EQ(records.tally.wordsTried, 0);
  EXPECT_EQ(records.tally.wordsMissed, 0);
  EXPECT_EQ(kids::scorePercent(records.tally), 0);
  EXPECT_FALSE(records.turnEntered);
  for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) {
    EXPECT_EQ(wordList.usedMark[entry], 0) << entry;
  }
  // The marks are cleared, but the words themselves stay loaded.
  EXPECT_EQ(wordList.words[1], "WORD1");
}

}  // namespace
