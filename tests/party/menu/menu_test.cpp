/*
 * Tests gallowsfest's options menu, its start-up, its farewell and partyMain. The PartyMenu
 * fixture clears the recorded screen calls and accept flags, runs start-up on its own records, and
 * runs the menu until it leaves or waits. The roster, word, turn and totals screens log their
 * names in partytest::seams.calls and accept or abandon as the flags say. A mark written at the
 * first wait for a choice shows whether the menu was redrawn in full, since a full redraw wipes it
 * out. Tones are pairs of time and frequency, so one click adds two records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/state.hpp"
#include "party/edition.hpp"
#include "party/options_menu.hpp"
#include "party/party_main.hpp"
#include "party/records.hpp"
#include "party/startup.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/party/menu/seams.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/golden.hpp"

using platform::headless::HeadlessOptions;
using platform::headless::HeadlessPc;
using Calls = std::vector<std::string>;

namespace {

// The second code of Alt+N, typed after a 0 in the "Alt+N acts as 1" case.
constexpr std::uint8_t kAltN = 49;

// gallowsfest after its start-up, at its menu; the stand-in screens accept by default.
struct PartyMenu : FreshProgram {
  explicit PartyMenu(HeadlessOptions options = {}) : FreshProgram({party::kEdition}, options) {
    // Cleared each time, so calls and accept flags from an earlier test do not carry over.
    partytest::seams = partytest::Seams{};
    // Start-up runs before the menu, as in a real run, and empties the records.
    party::partyStartup(records);
  }
  // Writes a mark beside the box at the first wait for a choice: a full redraw wipes it out.
  void markFirstWait() {
    pc.onKeyWait([this] {
      // Only the first wait writes the mark; later waits leave the screen alone.
      if (marked) return;
      marked = true;
      platform::gotoXY(1, 1);
      platform::writeText("mark");
    });
  }
  bool markKept() const { return pc.text(1, 1, 4) == "mark"; }
  int runMenu() {
    // -1 while the menu waits for a choice, 0 once it has returned.
    return pc.run([this] { party::partyOptionsMenu(records); });
  }
  int fg(int column, int row) const { return platform::foregroundOf(pc.attrAt(column, row)); }

  bool marked = false;
  party::PartyRecords records;  // the test's own, as a run begins with them
};

// Two named players make the same players available to the menu.
void giveRoster(party::PartyRecords& records) {
  records.roster.playerCount = 2;
  records.roster.playerNames[0] = "Al";
  records.roster.playerNames[1] = "Bo";
}

}  // namespace

// With sound on, the label offers "OFF" in its own colour. The two tone records are the single
// click made before the menu waits.
TEST(PartyMenu, WithSoundOnOffersToTurnItOff) {
  PartyMenu m;
  EXPECT_EQ(m.runMenu(), -1);
  expectScreen(m.pc, "party_menu_sound_on");
  EXPECT_EQ(m.pc.text(41, 15, 3), "OFF");
  EXPECT_EQ(m.fg(41, 15), 12);
  EXPECT_EQ(m.fg(28, 4), 10);          // the title
  EXPECT_EQ(m.fg(21, 3), 15);          // the frame
  EXPECT_EQ(m.fg(26, 7), 14);          // "<" of <1>
  EXPECT_EQ(m.fg(27, 7), 11);          // "1"
  EXPECT_EQ(m.fg(30, 7), 15);          // the text
  EXPECT_EQ(m.fg(34, 13), 13);         // "/" of Help/Information
  EXPECT_EQ(m.fg(24, 22), 12);         // the signature's heart
  ASSERT_EQ(m.pc.tones().size(), 2u);  // the click before the wait
  EXPECT_EQ(m.pc.tones()[0].hz, 1000);
}

// 5 switches the sound off and the label reads "ON ". The click after switching is silent, yet it
// still takes 1 ms, so the clock reaches 2 with two tone records. Pressing 5 twice keeps the mark,
// so only the label and the rows below it are redrawn; switching back on adds a second audible
// click.
TEST(PartyMenu, ChoiceFiveSwitchesTheSoundAndRedrawsOnlyFromTheLabelDown) {
  PartyMenu m;
  m.pc.type("5");
  m.runMenu();
  EXPECT_FALSE(kit::state.session.soundOn);
  EXPECT_EQ(m.pc.text(41, 15, 3), "ON ");
  EXPECT_EQ(m.fg(41, 15), 10);
  EXPECT_EQ(m.pc.tones().size(), 2u) << "the click after switching off is silent";
  EXPECT_EQ(m.pc.clock(), 2);
  expectScreen(m.pc, "party_menu_sound_off");

  PartyMenu again;
  again.markFirstWait();
  again.pc.type("55");
  again.runMenu();
  EXPECT_TRUE(kit::state.session.soundOn);
  EXPECT_TRUE(again.markKept());
  EXPECT_EQ(again.pc.text(41, 15, 3), "OFF");
  EXPECT_EQ(again.fg(41, 15), 12);
  EXPECT_EQ(again.pc.tones().size(), 4u) << "switched on again, it clicks";
}

// None of these keys is a choice: the digits 0 and 7, letters, space, Escape, Backspace, F1 and
// the Up arrow. The mark stays, only the opening click sounds, and the clock stands at 1 ms.
TEST(PartyMenu, KeysThatAreNotChoicesAreDroppedWithoutSoundOrRedraw) {
  PartyMenu m;
  m.markFirstWait();
  m.pc.type("07aZ \x1b\b");
  m.pc.typeExtended(59);  // F1
  m.pc.typeExtended(72);  // Up
  m.runMenu();
  EXPECT_TRUE(m.markKept());
  EXPECT_EQ(m.pc.tones().size(), 2u);
  EXPECT_EQ(m.pc.clock(), 1);
  EXPECT_TRUE(partytest::seams.calls.empty());
}

// Enter, 1 and Alt+N start with the roster when none is available; otherwise they go straight to
// the words. 2 always starts with the roster. An abandoned screen stops the chain. After any chain
// the menu is drawn afresh and clicks again, giving four tone records.
TEST(PartyMenu, ChoicesAndTheScreensTheyLeadTo) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> keys;
    bool roster;  // the same players are available
    bool scores;
    bool rosterAccepted;
    bool wordsAccepted;
    Calls calls;
  };
  const Case cases[] = {
      {"Enter with no roster begins one",
       {13},
       false,
       false,
       true,
       true,
       {"roster", "words", "turns", "totals"}},
      {"1 with no roster begins one",
       {'1'},
       false,
       false,
       true,
       true,
       {"roster", "words", "turns", "totals"}},
      {"1 with a roster goes straight to the words",
       {'1'},
       true,
       false,
       true,
       true,
       {"words", "turns", "totals"}},
      {"Enter with a roster goes straight to the words",
       {13},
       true,
       false,
       true,
       true,
       {"words", "turns", "totals"}},
      {"Alt+N acts as 1", {0, kAltN}, true, false, true, true, {"words", "turns", "totals"}},
      {"2 begins a roster even when one is there",
       {'2'},
       true,
       false,
       true,
       true,
       {"roster", "words", "turns", "totals"}},
      {"Escape on the roster", {'2'}, true, false, false, true, {"roster"}},
      {"Escape on the words", {'1'}, false, false, true, false, {"roster", "words"}},
      {"3 with scores shows them", {'3'}, false, true, true, true, {"totals"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartyMenu m;
    if (c.roster) giveRoster(m.records);
    m.records.sheet.scoresAvailable = c.scores;
    partytest::seams.rosterAccepted = c.rosterAccepted;
    partytest::seams.wordsAccepted = c.wordsAccepted;
    m.markFirstWait();
    // Raw codes, so Alt+N can be sent as 0 followed by 49.
    for (std::uint8_t key : c.keys) m.pc.typeCode(key);
    EXPECT_EQ(m.runMenu(), -1);
    EXPECT_EQ(partytest::seams.calls, c.calls);
    // The screens run by the choice draw over the box, so the menu comes back redrawn in full.
    EXPECT_FALSE(m.markKept()) << "the menu is drawn afresh";
    EXPECT_EQ(m.pc.text(28, 4, 24), "Gallowsfest Options Menu");
    EXPECT_EQ(m.pc.tones().size(), 4u) << "each drawing clicks";
  }
}

// 4 opens help; three Enters pass its three pages and come back to a menu redrawn in full, without
// calling any seam screen.
TEST(PartyMenu, HelpReturnsToAFreshMenu) {
  PartyMenu m;
  m.markFirstWait();
  m.pc.type("4\r\r\r");
  EXPECT_EQ(m.runMenu(), -1);
  EXPECT_FALSE(m.markKept());
  EXPECT_EQ(m.pc.text(28, 4, 24), "Gallowsfest Options Menu");
  EXPECT_TRUE(partytest::seams.calls.empty());
}

// Without scores, 3 buzzes for 600 ms at 100 Hz and then 50 Hz, and leaves its message up for 2 s.
// The box is then drawn over the message, with one more click. The clock ends at 1 + 600 + 2000 +
// 1 = 2602 ms. With the mark set, the mark survives, which shows the box is drawn over rather than
// the screen cleared.
TEST(PartyMenu, ChoiceThreeWithoutScoresIsRefusedAndTheBoxDrawnOverTheMessage) {
  for (bool mark : {false, true}) {
    PartyMenu m;
    if (mark) m.markFirstWait();
    platform::Frame during{};
    m.pc.onPresent([&](const platform::Frame& frame) {
      // At 601 ms the buzz is over and the message is fully drawn, so this frame is kept for the
      // golden check.
      if (m.pc.clock() == 601) during = frame;  // the buzz is over, the 2 s wait begins
    });
    m.pc.type("3");
    m.runMenu();
    EXPECT_TRUE(partytest::seams.calls.empty());
    if (mark) {
      EXPECT_TRUE(m.markKept()) << "drawn over, not cleared";
      continue;
    }
    expectScreen(during, "party_menu_no_scores");
    EXPECT_EQ(platform::foregroundOf(during.at(22, 11).attr), 14);
    const std::vector<platform::headless::Tone> tones{{0, 1000}, {1, 0},       {1, 100}, {201, 50},
                                                      {601, 0},  {2601, 1000}, {2602, 0}};
    EXPECT_EQ(m.pc.tones(), tones);  // the click, the buzz, the click of the menu drawn again
    EXPECT_EQ(m.pc.clock(), 1 + 600 + 2000 + 1);
    // After the redraw the refused choice's own row shows the menu again.
    EXPECT_EQ(m.pc.text(21, 11, 39), "║    <3> View Previous Scores         ║");
  }
}

// 6 is the only choice that returns, so run reports 0 without any seam calls.
TEST(PartyMenu, SixLeavesTheMenu) {
  PartyMenu m;
  m.pc.type("6");
  EXPECT_EQ(m.runMenu(), 0);
  EXPECT_TRUE(partytest::seams.calls.empty());
}

TEST(PartyStartup, EmptiesTheRecordsAndPreparesTheConsole) {
  // No fixture here, so the kit state and the edition are set by hand and the start attribute is
  // chosen.
  HeadlessPc pc(HeadlessOptions{.startAttribute = 0x1e});
  kit::state = kit::KitState{};
  play::chooseEdition(party::kEdition);
  party::PartyRecords records;
  giveRoster(records);
  records.mystery.wordCount = 3;
  records.sheet.scoresAvailable = true;
  // Start-up empties the roster, the words and the scores, turns sound and colour on, and
  // remembers the start attribute. It also paints background 1 down to the last cell and hides the
  // cursor.
  party::partyStartup(records);
  EXPECT_FALSE(party::rosterAvailable(records.roster));
  EXPECT_EQ(records.roster.playerCount, 0);
  EXPECT_TRUE(records.roster.playerNames[0].empty());
  EXPECT_EQ(records.mystery.wordCount, 0);
  EXPECT_FALSE(records.sheet.scoresAvailable);
  EXPECT_TRUE(kit::state.session.soundOn);
  EXPECT_TRUE(kit::state.setup.colourOn);
  EXPECT_EQ(kit::state.setup.startAttribute, 0x1e);
  EXPECT_EQ(platform::backgroundOf(pc.attrAt(80, 25)), 1);
  EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
}

TEST(PartyFarewell, TypesItsLinesOnTheStartColoursAndGivesTheConsoleBack) {
  PartyMenu m;
  m.pc.type("6");
  EXPECT_EQ(m.pc.run([&m] {
    party::partyOptionsMenu(m.records);
    party::partyFarewell();
  }),
            0);
  EXPECT_EQ(m.pc.text(33, 6, 11), "Gallowsfest");
  EXPECT_EQ(m.fg(33, 6), 14);
  EXPECT_EQ(m.pc.text(23, 9, 35), "I hope you have enjoyed the program");
  EXPECT_EQ(m.fg(23, 9), 10);
  EXPECT_EQ(m.pc.text(24, 12, 33), "♥  Q U I L L B R O O K W E L L  ♥");
  EXPECT_TRUE(platform::terminalBg(m.pc.attrAt(33, 6)));
  EXPECT_TRUE(platform::terminalBg(m.pc.attrAt(80, 1)));
  EXPECT_EQ(platform::textAttr(), platform::kTerminalColours);
  EXPECT_EQ(platform::pc.screen.cursor, (platform::CursorLines{6, 7}));
  EXPECT_EQ(platform::whereX(), 1);
  EXPECT_EQ(platform::whereY(), 14);
  // "Gallowsfest" 11 x 180, 500, the line 35 x 180, 500, the banner 31 x 180 and four words
  // 500 apart, then 2000; after the menu's click.
  EXPECT_EQ(m.pc.clock(), 1 + 1980 + 500 + 6300 + 500 + (5580 + 2000) + 2000);
  // Only the menu's click is recorded; the farewell's typing makes no sound.
  EXPECT_EQ(m.pc.tones().size(), 2u) << "the farewell is silent";
}

TEST(PartyFarewell, MonochromeKeepsTheStartAttributeEverywhere) {
  PartyMenu m(HeadlessOptions{.videoMode = 7});
  m.pc.type("3");  // the refusal's yellow is not shown either
  m.pc.type("6");
  EXPECT_EQ(m.pc.run(party::partyMain), 0);
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(m.pc.attrAt(col, row), platform::kTerminalColours) << col << "," << row;
    }
  }
  EXPECT_EQ(platform::pc.screen.cursor, (platform::CursorLines{12, 13}));
}

TEST(PartyMain, TitleBoxThenMenuThenFarewellAndExitCodeZero) {
  HeadlessPc pc;
  kit::state = kit::KitState{};
  play::chooseEdition(party::kEdition);
  pc.type("6");
  EXPECT_EQ(pc.run(party::partyMain), 0);
  // The title box: 1000, 500, 500, the banner 7580 and 3000; the menu's click; the farewell.
  EXPECT_EQ(pc.clock(), 12580 + 1 + 18860);
  EXPECT_EQ(pc.text(33, 6, 11), "Gallowsfest");
}
