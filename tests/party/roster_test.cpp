/*
 * Tests the roster screens end to end: the count, the giver's name, each player's name, and a
 * confirmation screen where Y accepts and a letter from A to O re-enters the giver or a player, or
 * adds one. RosterScreens feeds a typed string through enterRoster and keeps whether it ended
 * accepted, and names() returns the first four player slots. The cases check what each path leaves
 * in the roster and the word list, where the confirmation screen draws its lines, and what Escape
 * on each screen leaves for the menu.
 */
#include "party/roster.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kit/colours.hpp"
#include "kit/keys.hpp"
#include "party/records.hpp"
#include "platform/pc.hpp"
#include "tests/party/entry_fixture.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/tone_count.hpp"

namespace {

// A one-character string, so Escape can be appended to typed text with +.
const std::string kEscape(1, static_cast<char>(kit::kEscape));

struct RosterScreens : EntryFixture {
  int enter(const std::string& typed) {
    return run(keys(typed), [this] {
      accepted = party::enterRoster(records.roster, records.mystery) == party::ListEnd::accepted;
    });
  }
  // Only the first four slots are compared, enough for three players plus one added.
  std::vector<std::string> names() const {
    const auto& slots = records.roster.playerNames;
    return {slots.begin(), slots.begin() + 4};
  }
  bool accepted = false;
};

// Three players named, the confirmation screen waiting.
const std::string kThree = "3\rGina\rAnn\rBob\rCy\r";

TEST(Roster, NamesTheGiverAndThePlayersAndIsAcceptedWithY) {
  for (std::string yes : {"Y", "y"}) {
    RosterScreens s;
    EXPECT_EQ(s.enter(kThree + yes), 0);
    EXPECT_TRUE(s.accepted);
    EXPECT_EQ(s.records.roster.giverName, "Gina");
    EXPECT_EQ(s.records.roster.playerCount, 3);
    EXPECT_EQ(s.names(), (std::vector<std::string>{"Ann", "Bob", "Cy", ""}));
    EXPECT_TRUE(party::rosterAvailable(s.records.roster));
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
  }
}

// A Return on an empty name asks for the same name again, so "\r\rGina" still puts Gina in the
// giver slot. With two players the confirmation's question lands on row 7 (count + 5), and no buzz
// sounds.
TEST(Roster, EmptyNamesAreAskedForAgainWithoutABuzz) {
  RosterScreens s;
  EXPECT_EQ(s.enter("2\r\rGina\r\rAnn\r\rBob\r"), -1);
  EXPECT_EQ(s.records.roster.giverName, "Gina");
  EXPECT_EQ(s.names(), (std::vector<std::string>{"Ann", "Bob", "", ""}));
  EXPECT_TRUE(s.rowHas(7, "Is this correct?"));
  EXPECT_EQ(countTones(s.pc, kPartyBuzzHz), 0);
}

// The giver's line starts at (80 - length) / 2. "A: Gina is going to enter the mystery words" is
// 43 long, so it starts at 37 / 2 = 18. "A: " is yellow, the name is white from 21, and the rest
// is light green from 26, just after the name and its space.
TEST(Roster, ConfirmationScreenPlacesTheGiverByTheLengthOfTheName) {
  RosterScreens s;
  EXPECT_EQ(s.enter(kThree), -1);
  EXPECT_EQ(s.pc.text(18, 2, 43), "A: Gina is going to enter the mystery words");
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(18, 2)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(21, 2)), kit::colour::white);
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(26, 2)), kit::colour::lightGreen);
  EXPECT_EQ(s.pc.text(28, 6, 5), "D: Cy");
  EXPECT_EQ(s.pc.text(16, 10, 52), "Press <Y>es or Letter of name to be changed <A to O>");
}

// With a 24-character name the line is 63 long and starts at (80 - 63) / 2 = 8. Player n is listed
// on row n + 3, so the fourteenth, lettered O, is on row 17.
TEST(Roster, ConfirmationOfFourteenPlayers) {
  RosterScreens s;
  std::string typed = "14\rWilhelmina Bartholomew-X\r";  // 24 characters
  for (int i = 1; i <= 14; ++i) typed += "Player " + std::to_string(i) + "\r";
  EXPECT_EQ(s.enter(typed), -1);
  expectScreen(s.pc, "party_roster_14");
  EXPECT_EQ(s.pc.text(8, 2, 3), "A: ");
  EXPECT_EQ(s.pc.text(28, 17, 12), "O: Player 14");
}

// The heading of the screen a letter on the confirmation screen opens, with three players.
TEST(Roster, LettersReEnterOrAddAPlayer) {
  struct Case {
    std::string letter;
    std::string heading;
  };
  // With three players, A re-enters the giver, B to D re-enter players 1 to 3, and any letter past
  // the last player, from E up to O, adds player 4; lower case acts the same.
  const Case cases[] = {
      {"A", "Enter name of person who is going to enter the mystery word"},
      {"a", "Enter name of person who is going to enter the mystery word"},
      {"B", "Re-enter Name of Player Number 1"},
      {"D", "Re-enter Name of Player Number 3"},
      {"E", "Enter Name of Player Number 4"},
      {"e", "Enter Name of Player Number 4"},
      {"O", "Enter Name of Player Number 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    RosterScreens s;
    EXPECT_EQ(s.enter(kThree + c.letter), -1);
    // find gives a zero-based index, so a heading is expected at 40 - size / 2 - 1. "Re-enter Name
    // of Player Number 1" has 32 characters, giving index 23, that is column 24.
    EXPECT_EQ(s.row(6).find(c.heading), 40 - c.heading.size() / 2 - 1);
    EXPECT_EQ(s.pc.text(27, 9, 1), "[");
  }
}

TEST(Roster, CorrectionsChangeTheRosterAndComeBackToTheConfirmation) {
  struct Case {
    const char* what;
    std::string keys;
    std::string giver;
    int count;
    std::vector<std::string> names;
  };
  // Every correction returns to the confirmation, whose question row moves with the count. An
  // empty re-entry keeps the empty name, an empty added player still raises the count to 4, and O
  // with three players adds player 4 rather than filling slot 15.
  const Case cases[] = {
      {"a player re-entered", "CBea\r", "Gina", 3, {"Ann", "Bea", "Cy", ""}},
      {"an empty re-entry is kept", "C\r", "Gina", 3, {"Ann", "", "Cy", ""}},
      {"a player added", "ODee\r", "Gina", 4, {"Ann", "Bob", "Cy", "Dee"}},
      {"an empty added player counts", "E\r", "Gina", 4, {"Ann", "Bob", "Cy", ""}},
      {"the giver re-entered", "aGus\r", "Gus", 3, {"Ann", "Bob", "Cy", ""}},
      {"other keys are ignored", "Z1\t", "Gina", 3, {"Ann", "Bob", "Cy", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RosterScreens s;
    EXPECT_EQ(s.enter(kThree + c.keys), -1);
    EXPECT_TRUE(s.rowHas(c.count + 5, "Is this correct?"));
    EXPECT_EQ(s.records.roster.giverName, c.giver);
    EXPECT_EQ(s.records.roster.playerCount, c.count);
    EXPECT_EQ(s.names(), c.names);
    EXPECT_EQ(countTones(s.pc, kPartyBuzzHz), 0);
  }
}

TEST(Roster, AnAddedPlayerIsListedWithTheNextLetter) {
  RosterScreens s;
  EXPECT_EQ(s.enter(kThree + "EDee\r"), -1);
  EXPECT_EQ(s.pc.text(28, 7, 6), "E: Dee");
}

// With all fourteen slots filled, O re-enters player 14 instead of adding one. Zed replaces P14,
// the count stays 14, and a second O opens the re-entry heading again.
TEST(Roster, WithFourteenPlayersEveryLetterReEnters) {
  RosterScreens s;
  std::string typed = "14\rGina\r";
  for (int i = 1; i <= 14; ++i) typed.append(1, 'P').append(std::to_string(i)).append(1, '\r');
  EXPECT_EQ(s.enter(typed + "OZed\rO"), -1);
  EXPECT_TRUE(s.rowHas(6, "Re-enter Name of Player Number 14"));
  EXPECT_EQ(s.records.roster.playerNames[13], "Zed");
  EXPECT_EQ(s.records.roster.playerCount, 14);
}

// What Escape on each screen leaves, and so what choice 1 of the menu does next.
TEST(Roster, EscapeOnEachScreen) {
  struct Case {
    const char* what;
    std::string keys;
    std::string giver;
    int count;
    std::vector<std::string> names;
    bool available;
  };
  const std::vector<std::string> none{"", "", "", ""};
  const std::vector<std::string> three{"Ann", "Bob", "Cy", ""};
  // Escape on the count, on a first entry or on the confirmation itself empties the player names,
  // keeps the giver and count as far as they were entered (a half-typed name is not kept), and
  // leaves no roster available. Escape while re-entering or adding from the confirmation drops
  // only that entry, so the three names stay and rosterAvailable is true.
  const Case cases[] = {
      {"the count", "3" + kEscape, "", 0, none, false},
      {"the giver's first entry", "3\rGi" + kEscape, "", 3, none, false},
      {"the first player's first entry", "3\rGina\r" + kEscape, "Gina", 3, none, false},
      {"a later player's first entry", "3\rGina\rAnn\rB" + kEscape, "Gina", 3, none, false},
      {"the confirmation", kThree + kEscape, "Gina", 3, none, false},
      {"the giver's re-entry", kThree + "AZed" + kEscape, "Gina", 3, three, true},
      {"a player's re-entry", kThree + "BZed" + kEscape, "Gina", 3, three, true},
      {"an added player", kThree + "EZed" + kEscape, "Gina", 3, three, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RosterScreens s;
    // Set true first, so the check after the run shows that enterRoster reported abandonment.
    s.accepted = true;
    EXPECT_EQ(s.enter(c.keys), 0);
    EXPECT_FALSE(s.accepted);
    EXPECT_EQ(s.records.roster.giverName, c.giver);
    EXPECT_EQ(s.records.roster.playerCount, c.count);
    EXPECT_EQ(s.names(), c.names);
    EXPECT_EQ(party::rosterAvailable(s.records.roster), c.available);
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), kit::colour::white);
  }
}

// Starting a roster clears the word texts but not wordCount or the sheet, so the previous game's
// scores can still be shown.
TEST(Roster, BeginningARosterEmptiesTheWordsButKeepsTheScores) {
  RosterScreens s;
  s.records.mystery.words = {"CAT", "DOG"};
  s.records.mystery.wordCount = 2;
  s.records.sheet.misses[1][1] = 11;
  s.records.sheet.scoresAvailable = true;
  EXPECT_EQ(s.enter(kThree + "Y"), 0);
  EXPECT_EQ(s.records.mystery.words[0], "");
  EXPECT_EQ(s.records.mystery.words[1], "");
  EXPECT_EQ(s.records.mystery.wordCount, 2);
  EXPECT_EQ(s.records.sheet.misses[1][1], 11);
  EXPECT_TRUE(s.records.sheet.scoresAvailable);
}

}  // namespace
