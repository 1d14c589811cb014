/*
 * Tests the turn rotation over a PartyGame set up with names and words. It covers what a player's
 * row of the score sheet holds after a turn ends by play or by Escape, which prompt each key wait
 * shows, the header and ready screen layout and sound, how keys typed before a wait are treated,
 * and when scores become available. Each test types its whole key script ahead. runTurns returns 0
 * when the rotation ends and -1 when the script runs out at a key wait.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/colours.hpp"
#include "kit/state.hpp"
#include "party/records.hpp"
#include "party/turns.hpp"
#include "platform/pc.hpp"
#include "platform/types/attr.hpp"
#include "tests/party/party_game.hpp"
#include "tests/support/golden.hpp"

using partytest::line;
using partytest::onBlue;
using partytest::PartyGame;
using partytest::trimRight;

namespace {

using Cells = std::array<std::int16_t, party::kMaxWords>;

const std::vector<std::string> kFiveWords = {"CAT", "DOG", "EMU", "FOX", "GNU"};

}  // namespace

// Each script starts with x to leave the ready screen, and a word's cell counts its wrong letters.
// Escape inside a word sets that word and every later one to 11, so ZYD then Escape on DOG gives
// 11, not 2. Escape at the prompt after a word keeps that word's count and fills only the later
// words.
TEST(Turns, CellsOfATurnAndHowItEnded) {
  struct Case {
    const char* name;
    std::string keys;  // the first player's, from the ready screen on
    Cells cells;
  };
  const Case cases[] = {
      {"played through, keys other than Enter ignored at a prompt",
       "x"
       "CAT\r"
       "ZYDOG"
       "q a\r"
       "ABCDFGHIJKL\r"
       "FOX\r"
       "GNU\r",
       {0, 2, 11, 0, 0}},
      {"Escape in word 2 of 5 replaces its misses",
       "x"
       "ZCAT\r"
       "ZYD\x1b",
       {1, 11, 11, 11, 11}},
      {"Escape at the prompt after word 2",
       "x"
       "CAT\r"
       "ZDOG\x1b",
       {0, 1, 11, 11, 11}},
      {"Escape at the prompt after the last word",
       "x"
       "CAT\rDOG\rEMU\rFOX\r"
       "ZYXGNU\x1b",
       {0, 0, 0, 0, 3}},
      {"Escape as the first key", "x\x1b", {11, 11, 11, 11, 11}},
  };
  for (const Case& c : cases) {
    PartyGame game({"Ann", "Bob"}, kFiveWords);
    game.pc.type(c.keys);
    game.pc.type("x\x1b");  // Bob leaves his turn at once
    EXPECT_EQ(game.runTurns(), 0) << c.name;
    const party::ScoreSheet& sheet = game.records.sheet;
    EXPECT_EQ(sheet.misses[0], c.cells) << c.name;
    EXPECT_EQ(sheet.misses[1], (Cells{11, 11, 11, 11, 11})) << c.name;
    // Rows of players not in the game stay zero.
    for (int p = 2; p < party::kMaxPlayers; ++p) EXPECT_EQ(sheet.misses[p], Cells{}) << c.name;
    EXPECT_TRUE(game.records.sheet.scoresAvailable) << c.name;
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), kit::colour::white) << c.name;
  }
}

// Words of hyphens only are solved before any key, so every wait is a ready screen or a prompt.
TEST(Turns, PromptsForTheLastPlayerAndTheOthers) {
  // A word of one hyphen needs no guess, so each Return answers a wait: the ready screen or a
  // prompt. After a player's last word the prompt says Next Player, except for the final player,
  // whose last prompt says Continue.
  auto ready = [](const std::string& name) { return line({{31, "Player " + name + "'s Turn"}}); };
  const std::string next = line({{26, "Press <ENTER> For Next Player"}});
  const std::string cont = line({{28, "Press <ENTER> to Continue"}});
  struct Case {
    const char* name;
    std::vector<std::string> players;
    int words;
    std::vector<std::string> waits;
  };
  const Case cases[] = {
      {"two players, three words",
       {"Ann", "Bob"},
       3,
       {ready("Ann"), cont, cont, next, ready("Bob"), cont, cont, cont}},
      {"a one-word game",
       {"Ann", "Bob", "Cy"},
       1,
       {ready("Ann"), next, ready("Bob"), next, ready("Cy"), cont}},
  };
  for (const Case& c : cases) {
    PartyGame game(c.players, std::vector<std::string>(c.words, "-"));
    std::vector<std::string> waits;
    // Row 23 holds the prompt; when it is blank, as on the ready screen, row 8 is taken instead.
    game.pc.onKeyWait([&] {
      std::string prompt = trimRight(game.pc.row(23));
      waits.push_back(prompt.empty() ? trimRight(game.pc.row(8)) : prompt);
    });
    game.pc.type(std::string(c.waits.size(), '\r'));
    EXPECT_EQ(game.runTurns(), 0) << c.name;
    EXPECT_EQ(waits, c.waits) << c.name;
  }
}

// The header is 30 characters plus the name and the word number, and it starts at (80 - length) /
// 2. Sue with word 1 makes 34, so column 23; a 24-character name with word 12 makes 56, so column
// 12. Its four pieces alternate light cyan and yellow: the lead-in, the name, the middle text of
// 24 characters, and the number.
TEST(Turns, HeaderIsCentredInFourPieces) {
  struct Case {
    std::string name;
    int word;
    int column;
  };
  const Case cases[] = {
      {"Sue", 1, 23},
      {"ABCDEFGHIJKLMNOPQRSTUVWX", 12, 12},
  };
  for (const Case& c : cases) {
    PartyGame game({c.name, "Bob"}, std::vector<std::string>(c.word, "-"));
    game.pc.type("x" + std::string(c.word - 1, '\r'));  // the script ends at the word's prompt
    game.runTurns();
    const std::string number = std::to_string(c.word);
    EXPECT_EQ(trimRight(game.pc.row(2)),
              line({{c.column, "It is " + c.name + "'s turn for word number " + number}}))
        << c.name;
    const int nameColumn = c.column + 6;
    const int middleColumn = nameColumn + static_cast<int>(c.name.size());
    EXPECT_EQ(game.pc.attrAt(c.column, 2), onBlue(kit::colour::lightCyan)) << c.name;
    EXPECT_EQ(game.pc.attrAt(nameColumn, 2), onBlue(kit::colour::yellow)) << c.name;
    EXPECT_EQ(game.pc.attrAt(middleColumn, 2), onBlue(kit::colour::lightCyan)) << c.name;
    EXPECT_EQ(game.pc.attrAt(middleColumn + 24, 2), onBlue(kit::colour::yellow)) << c.name;
  }
}

// With sound on, the ready screen plays the party buzz before it waits. Its title has the name in
// yellow between white text.
TEST(Turns, ReadyScreen) {
  PartyGame game({"Wilhelmina", "Bob"}, {"CAT"}, true);
  EXPECT_EQ(game.runTurns(), -1);
  expectScreen(game.pc, "party_ready");
  EXPECT_EQ(game.pc.text(27, 8, 24), "Player Wilhelmina's Turn");
  EXPECT_EQ(game.pc.attrAt(27, 8), onBlue(kit::colour::white));
  EXPECT_EQ(game.pc.attrAt(34, 8), onBlue(kit::colour::yellow));
  EXPECT_EQ(game.pc.attrAt(44, 8), onBlue(kit::colour::white));
  // The party edition's buzz, then the wait.
  const std::vector<platform::headless::Tone> buzz = {{0, 100}, {200, 50}, {600, 0}};
  EXPECT_EQ(game.pc.tones(), buzz);
}

// The second code counts as a guess at the word, so the H of HAT shows in the row 20 field from
// column 38.
TEST(Turns, ExtendedKeyAtTheReadyScreenGivesItsSecondCodeToTheWord) {
  PartyGame game({"Ann", "Bob"}, {"HAT"});
  game.pc.typeExtended(72);  // Up: 0 ends the wait, 72 is an H
  game.runTurns();
  EXPECT_EQ(game.pc.text(38, 20, 5), "H    ");
  EXPECT_EQ(game.pc.text(69, 4, 1), " ");
}

// The Returns timed during the buzz and while the word is solved are dropped. The run therefore
// stops at the next-player prompt, and the session's last key stays 0 although two Returns were
// typed.
TEST(Turns, KeysTypedBeforeTheReadyScreenOrAPromptWaitsAreDiscarded) {
  PartyGame game({"Ann", "Bob"}, {"-"});
  game.pc.typeAt(100, '\r');  // during the ready screen's buzz
  game.pc.type("x");
  game.pc.typeAt(600, '\r');  // while the word is being solved
  EXPECT_EQ(game.runTurns(), -1);
  EXPECT_EQ(trimRight(game.pc.row(23)), line({{26, "Press <ENTER> For Next Player"}}));
  EXPECT_EQ(kit::state.session.lastKey, 0);
}

// Sampled at each ready screen, the flag is false before the first turn and true from the second
// on, so it is set when a turn ends, even one left by Escape.
TEST(Turns, ScoresBecomeAvailableAfterEachTurn) {
  PartyGame game({"Ann", "Bob", "Cy"}, {"CAT"});
  std::vector<bool> atReady;
  game.pc.onKeyWait([&] {
    if (game.pc.text(28, 12, 26) == "Press <ANY KEY> When Ready") {
      atReady.push_back(game.records.sheet.scoresAvailable);
    }
  });
  game.pc.type(
      "x\x1b"
      "xCAT\r"
      "x\x1b");
  EXPECT_EQ(game.runTurns(), 0);
  EXPECT_EQ(atReady, (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(game.records.sheet.scoresAvailable);
}
