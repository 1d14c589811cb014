#include <gtest/gtest.h>

#include <string>

#include "gallowsfest_session.hpp"

namespace e2e {
namespace {

// One player's word from its header to the prompt that ends it; the keys decide the word.
bool playWord(PtySession& s, const std::string& header, const std::string& keys,
              const std::string& ending, const std::string& prompt, int promptColumn) {
  if (!waitsWith(s, [&] { return showsCentred(s, 2, header); })) return false;
  s.type(keys);
  if (!waitsWith(s,
                 [&] { return showsCentred(s, 18, ending) && shows(s, promptColumn, 23, prompt); }))
    return false;
  s.type("\r");
  return true;
}

bool readyFor(PtySession& s, const std::string& name) {
  if (!waitsWith(s, [&] {
        return shows(s, 32 - lengthOf(name) / 2, 8, "Player " + name + "'s Turn") &&
               shows(s, 28, 12, "Press <ANY KEY> When Ready");
      }))
    return false;
  s.type(" ");
  return true;
}

const std::string kContinue = "Press <ENTER> to Continue";
const std::string kNextPlayer = "Press <ENTER> For Next Player";

// Gina gives CAT and DOG to Al and Bo: Al solves CAT and is hung on DOG, Bo solves CAT with one
// miss and DOG with none. Ends on the total scores.
bool playTwoPlayersTwoWords(PtySession& s) {
  if (!atPartyMenu(s)) return false;
  s.type("1");
  return enterRoster(s, "Gina", {"Al", "Bo"}) && enterWords(s, "Gina", {"cat", "dog"}) &&
         readyFor(s, "Al") &&
         playWord(s, "It is Al's turn for word number 1", "cat", "Correct, Al", kContinue, 28) &&
         playWord(s, "It is Al's turn for word number 2", "abcefhijklm", "You are hung, Al",
                  kNextPlayer, 26) &&
         readyFor(s, "Bo") &&
         playWord(s, "It is Bo's turn for word number 1", "zcat", "Correct, Bo", kContinue, 28) &&
         playWord(s, "It is Bo's turn for word number 2", "dog", "Correct, Bo", kContinue, 28);
}

bool atTotalScores(PtySession& s) {
  return waitsWith(s, [&] {
    return shows(s, 28, 1, "Gallowsfest Total Scores") &&
           shows(s, 28, 25, "Press <ENTER> to continue");
  });
}

// The rows of the two players and the words, each cell three columns wide.
void expectTotals(const PtySession& s) {
  const std::string heads = std::string(38, ' ') + "A  B  C  D  E  F  G  H  I  J  K  L  Tot";
  const std::string unplayed = "0  0  0  0  0  0  0  0  0  0  ";
  EXPECT_EQ(row(s, 2), heads);
  EXPECT_EQ(row(s, 3), "    Al" + std::string(31, '.') + " 0  11 " + unplayed + "11");
  EXPECT_EQ(row(s, 4), "    Bo" + std::string(31, '.') + " 1  0  " + unplayed + "1");
  EXPECT_EQ(row(s, 5), "");
  EXPECT_EQ(row(s, 18), std::string(10, ' ') + "A: CAT" + std::string(25, ' ') + "B: DOG");
  EXPECT_EQ(row(s, 19), "");
  EXPECT_EQ(s.foreground(5, 3), kWhite);
  EXPECT_EQ(s.foreground(7, 3), kLightCyan);
  EXPECT_EQ(s.foreground(39, 3), kYellow);     // word A, played
  EXPECT_EQ(s.foreground(42, 3), kYellow);     // word B, played
  EXPECT_EQ(s.foreground(45, 3), kLightBlue);  // word C, not in this game
  EXPECT_EQ(s.foreground(75, 3), kYellow);
  EXPECT_EQ(s.foreground(11, 18), kYellow);
  EXPECT_EQ(s.foreground(14, 18), kWhite);
}

TEST(GallowsfestGame, TwoPlayersTwoWordsToTheTotalScoresAndBackToTheMenu) {
  PtySession s(gallowsfestPath(), partyLaunch());
  ASSERT_TRUE(playTwoPlayersTwoWords(s)) << s.screenText();
  ASSERT_TRUE(atTotalScores(s)) << s.screenText();
  expectTotals(s);
  // Only Enter leaves the totals.
  ASSERT_TRUE(s.typeAndWait("\x1b"));
  ASSERT_TRUE(s.typeAndWait("x "));
  EXPECT_TRUE(shows(s, 28, 1, "Gallowsfest Total Scores")) << s.screenText();
  s.type("\r");
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
}

TEST(GallowsfestGame, ChoiceThreeShowsTheTotalsOfTheLastGame) {
  PtySession s(gallowsfestPath(), partyLaunch());
  ASSERT_TRUE(playTwoPlayersTwoWords(s)) << s.screenText();
  ASSERT_TRUE(atTotalScores(s)) << s.screenText();
  s.type("\r");
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
  s.type("3");
  ASSERT_TRUE(atTotalScores(s)) << s.screenText();
  expectTotals(s);
  s.type("\r");
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
}

// After a game the same players play again: choice 1 goes straight to a new word list, and
// beginning it takes the last scores away.
TEST(GallowsfestGame, ChoiceOneAfterAGameGoesStraightToTheWordList) {
  PtySession s(gallowsfestPath(), partyLaunch());
  ASSERT_TRUE(playTwoPlayersTwoWords(s)) << s.screenText();
  ASSERT_TRUE(atTotalScores(s)) << s.screenText();
  s.type("\r");
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
  const std::string menu = s.screenText();
  s.type("1");
  ASSERT_TRUE(atWordListScreen(s, "Gina")) << s.screenText();
  s.type("\x1b");
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
  // Choice 3 is refused now: the menu stays, drawn again over its message.
  ASSERT_TRUE(s.typeAndWait("3"));
  EXPECT_TRUE(s.waitFor([&] { return s.screenText() == menu; })) << s.screenText();
}

}  // namespace
}  // namespace e2e
