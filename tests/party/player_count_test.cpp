/*
 * Tests the count screen that begins roster entry: first countFromText's parsing of the typed
 * text, then the screen itself driven by EntryFixture with scripted keys. Each screen test runs
 * enterRoster until it ends (0) or waits for a key the script lacks (-1). It then checks the drawn
 * field, the clicks and buzzes counted by their tone frequency, the cursor, and what the records
 * hold. Accepted counts move on to the giver's name screen, refused ones buzz once and redraw the
 * count screen, and Escape ends the roster as abandoned.
 */
#include "party/player_count.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/colours.hpp"
#include "kit/keys.hpp"
#include "party/roster.hpp"
#include "platform/pc.hpp"
#include "tests/party/entry_fixture.hpp"
#include "tests/support/tone_count.hpp"

namespace {

// The table pins the parse: optional leading blanks, one optional sign, then digits that must run
// to the end of the text, with anything else giving 0. For example "4 " and "3a" give 0 while "
// +12" gives 12, and a digit string too long for an int comes back as 1000.
TEST(CountFromText, LeadingBlanksASignAndDigitsToTheEnd) {
  struct Case {
    std::string text;
    int count;
  };
  const Case cases[] = {
      {"2", 2},
      {"14", 14},
      {"07", 7},
      {" 9", 9},
      {"+5", 5},
      {"15", 15},
      {"1", 1},
      {"0", 0},
      {"-3", -3},
      {"4 ", 0},
      {"ab", 0},
      {"", 0},
      {"  ", 0},
      {"+", 0},
      {"-", 0},
      {"+-2", 0},
      {"3a", 0},
      {"  +12", 12},
      {"99999999999999999999", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(party::countFromText(c.text), c.count);
  }
}

constexpr const char* kCountHeading =
    "Enter total number of players excluding person who enters mystery word";
constexpr const char* kGiverHeading = "Enter name of person who is going to enter the mystery word";

// Runs enterRoster over the fixture's records and keeps whether it ended accepted; accepted starts
// true so the Escape test can see it turn false.
struct CountScreen : EntryFixture {
  int enter(const KeyScript& script) {
    return run(script, [this] {
      accepted = party::enterRoster(records.roster, records.mystery) == party::ListEnd::accepted;
    });
  }
  bool accepted = true;
};

TEST(CountScreen, DrawsItsFieldWithoutAClick) {
  CountScreen s;
  EXPECT_EQ(s.enter({}), -1);
  EXPECT_TRUE(s.rowHas(6, kCountHeading));
  EXPECT_EQ(s.pc.text(38, 9, 4), "[  ]");
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(38, 9)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(41, 9)), kit::colour::yellow);
  EXPECT_EQ(s.pc.text(15, 12, 50), "Press <RETURN> when finished, <BACKSPACE> to erase");
  EXPECT_EQ(s.pc.text(29, 14, 21), "Press <ESC> for Menu!");
  EXPECT_EQ(countTones(s.pc, kClickHz), 0);
  EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::underline);
  EXPECT_EQ(platform::pc.screen.cursorColumn, 39);
}

// Two digits fill the field "[  ]" at columns 39 and 40. The third is drawn on the closing bracket
// at column 41 in some presented frame and then removed, so the field keeps "12" and the cursor
// rests on 41, while all three keys still click without a buzz.
TEST(CountScreen, AThirdCharacterIsShownOnTheBracketAndDropped) {
  CountScreen s;
  bool shownOnBracket = false;
  s.pc.onPresent([&shownOnBracket](const platform::Frame& frame) {
    shownOnBracket = shownOnBracket || frame.at(41, 9).glyph == '7';
  });
  EXPECT_EQ(s.enter(keys("127")), -1);
  EXPECT_TRUE(shownOnBracket);
  EXPECT_EQ(s.pc.text(38, 9, 4), "[12]");
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(41, 9)), kit::colour::yellow);
  EXPECT_EQ(platform::pc.screen.cursorColumn, 41);
  EXPECT_EQ(countTones(s.pc, kClickHz), 3);
  EXPECT_EQ(countTones(s.pc, kPartyBuzzHz), 0);
}

// Each text parses to a count the screen accepts, so row 6 changes to the giver's heading and
// playerCount takes countFromText's value, e.g. "07" gives 7.
TEST(CountScreen, AcceptedCountsGoOnToTheWordGiver) {
  for (std::string typed : {"2", "14", "07", " 9", "+5"}) {
    SCOPED_TRACE("\"" + typed + "\"");
    CountScreen s;
    EXPECT_EQ(s.enter(keys(typed + "\r")), -1);
    EXPECT_TRUE(s.rowHas(6, kGiverHeading));
    EXPECT_EQ(s.records.roster.playerCount, party::countFromText(typed));
    EXPECT_EQ(countTones(s.pc, kPartyBuzzHz), 0);
  }
}

// Each refused count, whether parsed from digits (15, 1, 0, -3) or from text that parses to 0,
// gives exactly one buzz, leaves playerCount at 0 and redraws an empty field under the count
// heading.
TEST(CountScreen, RefusedCountsBuzzAndShowAFreshCountScreen) {
  for (std::string typed : {"15", "1", "0", "-3", "4 ", "ab", ""}) {
    SCOPED_TRACE("\"" + typed + "\"");
    CountScreen s;
    EXPECT_EQ(s.enter(keys(typed + "\r")), -1);
    EXPECT_TRUE(s.rowHas(6, kCountHeading));
    EXPECT_EQ(s.pc.text(38, 9, 4), "[  ]");
    EXPECT_EQ(s.records.roster.playerCount, 0);
    EXPECT_EQ(countTones(s.pc, kPartyBuzzHz), 1);
  }
}

// Escape after one digit ends the roster as abandoned and empties the roster and the word texts.
// wordCount and the previous game's sheet stay, so rosterAvailable is false while the last scores
// can still be shown.
TEST(CountScreen, EscapeBeginsAnEmptyRosterAndLeavesTheLastGamesScores) {
  CountScreen s;
  s.records.roster.giverName = "Giver";
  s.records.roster.playerCount = 3;
  s.records.roster.playerNames[0] = "Ann";
  s.records.mystery.words[0] = "CAT";
  s.records.mystery.wordCount = 1;
  s.records.sheet.misses[0][0] = 4;
  s.records.sheet.scoresAvailable = true;
  EXPECT_EQ(s.enter(keys("3") + KeyScript{kit::kEscape}), 0);
  EXPECT_FALSE(s.accepted);
  EXPECT_EQ(s.records.roster.playerCount, 0);
  EXPECT_EQ(s.records.roster.playerNames[0], "");
  EXPECT_EQ(s.records.mystery.words[0], "");
  EXPECT_EQ(s.records.mystery.wordCount, 1);
  EXPECT_EQ(s.records.sheet.misses[0][0], 4);
  EXPECT_TRUE(s.records.sheet.scoresAvailable);
  EXPECT_FALSE(party::rosterAvailable(s.records.roster));
  EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
}

}  // namespace
