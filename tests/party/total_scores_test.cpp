/*
 * Tests the total scores screen over a score sheet written directly, with the roster and word list
 * empty or reset, as after new players were begun. playedSheet gives each player a fixed pattern
 * of misses. The cases compare the screen with a named reference screen through expectScreen and
 * check the cell colours, and which rows and columns appear for a given number of players and
 * words. They also check the text a screen reader gets, that only an Enter typed while the screen
 * waits leaves it, and that a sheet written by a real rotation is still shown after the roster is
 * reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/colours.hpp"
#include "kit/state.hpp"
#include "party/records.hpp"
#include "party/total_scores.hpp"
#include "party/turns.hpp"
#include "platform/announcer.hpp"
#include "platform/pc.hpp"
#include "platform/types/attr.hpp"
#include "tests/party/party_game.hpp"
#include "tests/support/golden.hpp"

using partytest::line;
using partytest::onBlue;
using partytest::PartyGame;
using partytest::trimRight;

namespace {

// Among them a name of 24 characters and an empty one.
const std::vector<std::string> kNames = {"Ann", "ABCDEFGHIJKLMNOPQRSTUVWX",
                                         "",    "Bob",
                                         "Cy",  "Dora",
                                         "Ed",  "Fatima-Zahra",
                                         "Gus", "Hildegard",
                                         "Ivo", "Jo Ann",
                                         "Kai", "Lou"};
// Holds a hyphenated word and one of 24 characters, to test the layout of the word key.
const std::vector<std::string> kWords = {
    "CAT", "DOG",  "SELF-MADE", "EMU",   "FOX", "GNU", "ABCDEFGHIJKLMNOPQRSTUVWX",
    "HEN", "IBIS", "JAY",       "KOALA", "LYNX"};

// The sheet of a game just played by the first players on the first words; the roster and the
// word list are empty, as the roster screens leave them when new players are begun.
void playedSheet(party::ScoreSheet& sheet, int players, int words) {
  // Misses follow (p * 5 + w * 3) % 12, so each cell lies between 0 and 11; the second player on
  // the third word gets (5 + 6) % 12 = 11.
  sheet.playerCount = players;
  sheet.wordCount = words;
  for (int p = 0; p < players; ++p) {
    sheet.playerNames[p] = kNames[p];
    for (int w = 0; w < words; ++w)
      sheet.misses[p][w] = static_cast<std::int16_t>((p * 5 + w * 3) % 12);
  }
  for (int w = 0; w < words; ++w) sheet.words[w] = kWords[w];
}

}  // namespace

// All fourteen rows and twelve word columns are filled, with the last player at 11 on every word.
// The listed cells check the colour of each part of the layout.
TEST(TotalScores, FourteenPlayersAndTwelveWords) {
  PartyGame game({}, {});
  playedSheet(game.records.sheet, 14, 12);
  game.records.sheet.misses[13].fill(11);
  EXPECT_EQ(game.showTotalScores(), -1);
  expectScreen(game.pc, "party_total_scores");
  const struct {
    int column, row, colour;
  } cells[] = {
      {28, 1, kit::colour::lightGreen},  // the title
      {39, 2, kit::colour::white},       // the column heads
      {5, 3, kit::colour::white},        // a name
      {8, 3, kit::colour::lightCyan},    // its dots
      {38, 3, kit::colour::lightCyan},   // and the blank after them
      {39, 3, kit::colour::yellow},      // word A
      {72, 16, kit::colour::yellow},     // word L
      {75, 16, kit::colour::yellow},     // a total
      {11, 18, kit::colour::yellow},     // "A: "
      {14, 18, kit::colour::white},      // word A
      {42, 23, kit::colour::yellow},     // "L: "
      {45, 23, kit::colour::white},      // word L
  };
  for (const auto& cell : cells) {
    EXPECT_EQ(game.pc.attrAt(cell.column, cell.row), onBlue(cell.colour))
        << cell.column << "," << cell.row;
  }
}

// For each shape of game, the rows past the last player stay blank and each total sums that
// player's misses. Unused word columns show a light blue 0. The word key fills a left column
// before a right one, so the left takes the larger half: three words put A and B left and C right,
// five put A to C left and D, E right.
TEST(TotalScores, RowsColumnsAndWordListFollowTheGame) {
  struct Case {
    int players, words;
    std::vector<std::string> wordRows;  // rows 18 to 23
  };
  const Case cases[] = {
      {2,
       3,
       {line({{11, "A: CAT"}, {42, "C: SELF-MADE"}}), line({{11, "B: DOG"}}), "", "", "", ""}},
      {14, 1, {line({{11, "A: CAT"}}), "", "", "", "", ""}},
      {14,
       5,
       {line({{11, "A: CAT"}, {42, "D: EMU"}}), line({{11, "B: DOG"}, {42, "E: FOX"}}),
        line({{11, "C: SELF-MADE"}}), "", "", ""}},
      {14,
       12,
       {line({{11, "A: CAT"}, {42, "G: ABCDEFGHIJKLMNOPQRSTUVWX"}}),
        line({{11, "B: DOG"}, {42, "H: HEN"}}), line({{11, "C: SELF-MADE"}, {42, "I: IBIS"}}),
        line({{11, "D: EMU"}, {42, "J: JAY"}}), line({{11, "E: FOX"}, {42, "K: KOALA"}}),
        line({{11, "F: GNU"}, {42, "L: LYNX"}})}},
  };
  for (const Case& c : cases) {
    PartyGame game({}, {});
    playedSheet(game.records.sheet, c.players, c.words);
    game.showTotalScores();
    const std::string name = std::to_string(c.players) + " players, " + std::to_string(c.words);
    for (int row = 3; row <= 17; ++row) {
      // Player p is on row p + 2, so with 2 players only rows 3 and 4 have text.
      EXPECT_EQ(trimRight(game.pc.row(row)).empty(), row - 2 > c.players) << name << " row " << row;
    }
    for (int p = 1; p <= c.players; ++p) {
      int total = 0;
      for (int w = 1; w <= c.words; ++w) total += game.records.sheet.misses[p - 1][w - 1];
      EXPECT_EQ(trimRight(game.pc.text(75, p + 2, 6)), std::to_string(total)) << name;
    }
    for (int w = 1; w <= party::kMaxWords; ++w) {
      const int colour = w <= c.words ? kit::colour::yellow : kit::colour::lightBlue;
      // Word w's column starts at 36 + 3w: word 1 at 39, word 12 at 72.
      EXPECT_EQ(game.pc.attrAt(36 + 3 * w, 3), onBlue(colour)) << name << " word " << w;
      if (w > c.words) {
        EXPECT_EQ(game.pc.text(36 + 3 * w, 3, 3), "0  ") << name;
      }
    }
    for (int row = 18; row <= 23; ++row) {
      EXPECT_EQ(trimRight(game.pc.row(row)), c.wordRows[row - 18]) << name << " row " << row;
    }
    EXPECT_EQ(trimRight(game.pc.row(25)), line({{28, "Press <ENTER> to continue"}})) << name;
  }
}

// Each number said with the word it counts for, by player; the heads and the words' letters not
// read, words not played not said.
TEST(TotalScores, AScreenReaderHearsEachPlayersMissesWordByWord) {
  PartyGame game({}, {});
  playedSheet(game.records.sheet, 2, 3);
  // Ann's DOG becomes 1, so the singular "miss" is heard, and her total is 0 + 1 + 6 = 7.
  game.records.sheet.misses[0][1] = 1;
  game.showTotalScores();
  EXPECT_EQ(platform::screenText(platform::pc.screen),
            "Gallowsfest Total Scores\n"
            "Ann: CAT 0 misses, DOG 1 miss, SELF-MADE 6 misses; total 7 misses.\n"
            "ABCDEFGHIJKLMNOPQRSTUVWX: CAT 5 misses, DOG 8 misses, SELF-MADE 11 misses; total 24 "
            "misses.\n"
            "Press ENTER to continue");
}

// A Return typed at time 0, before the wait, is flushed, so the screen still waits (-1). Escape,
// Space, letters and a line feed are ignored, and only a later Return ends the screen, recorded as
// last key 13.
TEST(TotalScores, OnlyEnterLeaves) {
  struct Case {
    const char* name;
    bool enterBefore;  // typed before the screen waits: flushed
    std::string keys;
    int end;
  };
  const Case cases[] = {
      {"Escape, Space and letters", false, "\x1b xQ\n", -1},
      {"then Enter", false, "\x1b xQ\n\r", 0},
      {"Enter typed before the screen waits", true, "", -1},
  };
  for (const Case& c : cases) {
    PartyGame game({}, {});
    playedSheet(game.records.sheet, 2, 3);
    if (c.enterBefore) game.pc.typeAt(0, '\r');
    game.pc.type(c.keys);
    EXPECT_EQ(game.showTotalScores(), c.end) << c.name;
    if (c.end == 0) {
      EXPECT_EQ(kit::state.session.lastKey, 13) << c.name;
      EXPECT_EQ(platform::foregroundOf(platform::textAttr()), kit::colour::white) << c.name;
    }
  }
}

// Begun new players empty the roster; the sheet still shows the game as it was played.
TEST(TotalScores, ShowTheLastGameAfterNewPlayersWereBegun) {
  // Ann solves CAT clean and misses once (Z) on DOG; Bob escapes at once and scores 11 on both
  // words. Resetting the roster and the word texts afterwards still leaves totals 1 and 22 and the
  // word key, all taken from the sheet.
  PartyGame game({"Ann", "Bob"}, {"CAT", "DOG"});
  game.pc.type(
      "x"
      "CAT\r"
      "ZDOG\r"
      "x\x1b");
  ASSERT_EQ(game.runTurns(), 0);
  game.records.roster = party::PartyRoster{};
  game.records.mystery.words = {};
  game.showTotalScores();
  EXPECT_EQ(trimRight(game.pc.row(3)),
            line({{5, "Ann" + std::string(30, '.') + " 0  1  0  0  0  0  0  0  0  0  0  0  1"}}));
  EXPECT_EQ(trimRight(game.pc.row(4)),
            line({{5, "Bob" + std::string(30, '.') + " 11 11 0  0  0  0  0  0  0  0  0  0  22"}}));
  EXPECT_EQ(trimRight(game.pc.row(18)), line({{11, "A: CAT"}, {42, "B: DOG"}}));
}
