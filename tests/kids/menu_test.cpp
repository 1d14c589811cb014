#include <gtest/gtest.h>

#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "kids/options_menu.hpp"
#include "kids/records.hpp"
#include "kids/startup.hpp"
#include "kids/word_list.hpp"
#include "kit/state.hpp"
#include "platform/announcer.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/golden.hpp"
#include "tests/temp_directory.hpp"

using platform::headless::HeadlessOptions;
using platform::headless::HeadlessPc;

namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;
kids::WordList wordList;

struct Menu : FreshProgram {
  explicit Menu(HeadlessOptions options = {})
      : FreshProgram({kids::kEdition}, options, records, wordList) {
    kids::kidsStartup(records, wordList);
  }
  int run() {
    return pc.run([] {
      kids::kidsOptionsMenu(records, wordList);
      kids::kidsFarewell();
    });
  }
  int fg(int column, int row) const { return platform::foregroundOf(pc.attrAt(column, row)); }
};

// Each test runs where nooselet finds a word list of its own.
class KidsMenu : public tests::InTempDirectory {
 protected:
  void SetUp() override {
    InTempDirectory::SetUp();
    writeFile("NOOSELET.LST", "apple\r\nbanana\r\n");
  }
};

}  // namespace

TEST_F(KidsMenu, WithSoundOnOffersToTurnItOff) {
  Menu m;
  EXPECT_EQ(m.run(), -1);
  expectScreen(m.pc, "kids_menu_sound_on");
  EXPECT_EQ(m.pc.text(59, 12, 3), "OFF");
  EXPECT_EQ(m.fg(59, 12), 12);
  EXPECT_EQ(m.fg(25, 5), 10);  // the title
  EXPECT_EQ(m.fg(18, 8), 14);  // "<" of <A>
  EXPECT_EQ(m.fg(19, 8), 11);  // "A"
  EXPECT_EQ(m.fg(22, 8), 15);  // the text
  EXPECT_EQ(m.fg(25, 8), 13);  // "/" of New/First
  EXPECT_EQ(m.fg(11, 4), 15);  // the frame
  for (int row : {1, 12, 25}) EXPECT_EQ(platform::backgroundOf(m.pc.attrAt(80, row)), 1) << row;
  EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
}

TEST_F(KidsMenu, AReaderHearsTheChoicesInTheOrderOfTheirKeysWithTheSoundLabel) {
  struct Case {
    const char* keys;
    const char* soundChoice;
  };
  const Case cases[] = {{"", "H, Turn Sound OFF"}, {"H", "H, Turn Sound ON"}};
  for (const Case& c : cases) {
    Menu m;
    m.pc.type(c.keys);
    EXPECT_EQ(m.run(), -1);
    EXPECT_EQ(platform::screenText(platform::pc.screen),
              std::string("Nooselet Options Menu\nA, New/First Game\nB, New Player\n"
                          "C, Continue Game\nD, View Words Tried\nE, View Top Ten\n"
                          "F, Erase Top Ten\nG, Help/Information\n") +
                  c.soundChoice + "\nI, Exit The Program\nPress Choice A to I\n" +
                  "Quillbrookwell\nGames For Good Company")
        << c.keys;
  }
}

TEST_F(KidsMenu, HTurnsSoundOffRedrawingOnlyFromTheLabelDown) {
  Menu m;
  m.pc.type("h");
  m.run();
  EXPECT_EQ(m.pc.text(59, 12, 3), "ON ");
  EXPECT_EQ(m.fg(59, 12), 10);
  EXPECT_FALSE(kit::state.session.soundOn);
  expectScreen(m.pc, "kids_menu_sound_off");

  Menu again;
  again.pc.type("hH");
  bool marked = false;
  again.pc.onKeyWait([&] {
    if (marked) return;
    marked = true;
    platform::gotoXY(1, 1);
    platform::writeText("mark");
  });
  again.run();
  EXPECT_EQ(again.pc.text(1, 1, 4), "mark");  // a full redraw would have cleared it
  EXPECT_EQ(again.pc.text(59, 12, 3), "OFF");
  EXPECT_TRUE(kit::state.session.soundOn);
}

TEST_F(KidsMenu, TheClickAfterTurningSoundOffIsSilent) {
  Menu m;
  m.pc.type("H");
  m.run();
  // The first drawing clicked; the redraw after H only waits its millisecond.
  ASSERT_EQ(m.pc.tones().size(), 2u);
  EXPECT_EQ(m.pc.tones()[0].hz, 1000);
}

TEST_F(KidsMenu, KeysThatAreNotChoicesDoNothing) {
  Menu m;
  m.pc.type("0Jz ");
  m.pc.typeExtended(59);  // F1: its second code 59 is ";"
  m.run();
  EXPECT_EQ(m.pc.tones().size(), 2u);  // only the menu's own click
  expectScreen(m.pc, "kids_menu_sound_on");
}

TEST_F(KidsMenu, ExtendedKeysActByTheirSecondCode) {
  Menu m;
  m.pc.typeExtended(72);  // Up arrow: 72 is "H"
  m.run();
  EXPECT_FALSE(kit::state.session.soundOn);
}

TEST_F(KidsMenu, EscapeAndIGiveTheFarewellAndExitCodeZero) {
  for (char key : {'\x1b', 'i', 'I'}) {
    Menu m;
    m.pc.typeCode(static_cast<std::uint8_t>(key));
    EXPECT_EQ(m.run(), 0);
    expectScreen(m.pc, "kids_farewell");
    EXPECT_EQ(platform::whereX(), 1);
    EXPECT_EQ(platform::whereY(), 14);
    EXPECT_EQ(platform::textAttr(), platform::kTerminalColours);
    EXPECT_EQ(platform::pc.screen.cursor, (platform::CursorLines{6, 7}));
    // The farewell keeps the terminal's own background, not the game's blue.
    EXPECT_TRUE(platform::terminalBg(m.pc.attrAt(31, 6)));
    EXPECT_EQ(platform::foregroundOf(m.pc.attrAt(31, 6)), 14);
    EXPECT_EQ(platform::foregroundOf(m.pc.attrAt(23, 9)), 10);
  }
}

TEST_F(KidsMenu, FarewellTakesItsWaits) {
  Menu m;
  m.pc.typeCode(27);
  m.run();
  double menuClock = 1;  // the menu's click
  // "Nooselet" 8 x (125 + 9), the line 4636, two pauses of 500, the banner and 2000.
  EXPECT_EQ(m.pc.clock() - menuClock, 1072 + 500 + 4636 + 500 + (9 + 3875 + 126 + 9 + 2036) + 2000);
}

TEST_F(KidsMenu, MonochromeKeepsTheStartAttributeEverywhere) {
  Menu m(HeadlessOptions{.videoMode = 7});
  m.pc.typeCode(27);
  EXPECT_EQ(m.run(), 0);
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(m.pc.attrAt(col, row), platform::kTerminalColours) << col << "," << row;
    }
  }
  EXPECT_EQ(platform::pc.screen.cursor, (platform::CursorLines{12, 13}));
}

TEST_F(KidsMenu, TitleBoxThenMenuThenFarewell) {
  HeadlessPc pc;
  kit::state = kit::KitState{};
  play::chooseEdition(kids::kEdition);
  pc.typeCode(27);
  EXPECT_EQ(pc.run(kids::kidsMain), 0);
  EXPECT_EQ(pc.clock(), 11073 + 1 + 14763);
}

TEST_F(KidsMenu, ANewGameNeedsANameAndEscapeThereChangesNothing) {
  Menu m;
  records.tally = {3, 1};
  m.pc.type("A\x1b");
  m.run();
  EXPECT_TRUE(records.playerName.empty());
  EXPECT_EQ(records.tally.wordsTried, 3);
  EXPECT_EQ(m.pc.text(25, 5, 21), "Nooselet Options Menu");
}

TEST_F(KidsMenu, AGameEndedWithMIsEnteredAndContinueThenStartsAfresh) {
  writeFile("NOOSELET.LST", "cat\r\n");
  Menu m;
  m.pc.type("\rSue\rCATM\r\r");  // Enter is A; the name; the word; M; results; Top Ten
  bool continued = false;
  m.pc.onKeyWait([&] {
    if (continued || !records.turnEntered) return;
    continued = true;
    EXPECT_EQ(records.tally.wordsTried, 1);
    m.pc.type("c");  // the entered turn cannot be continued: a new game
  });
  m.run();
  EXPECT_TRUE(continued);
  EXPECT_EQ(records.playerName, "Sue");
  EXPECT_FALSE(records.turnEntered);
  EXPECT_EQ(records.tally.wordsTried, 1);  // the new turn's first word is on screen
  EXPECT_EQ(m.pc.text(5, 2, 18), "Word number 1, Sue");
  EXPECT_NE(readFile("NOOSELET.SCO").find("\r\nSue\r\n"), std::string::npos);
}

TEST_F(KidsMenu, EscapeInAWordLeavesTheTurnOpenForContinue) {
  writeFile("NOOSELET.LST", "cat\r\n");
  Menu m;
  m.pc.type(
      "ASue\rC\x1b"
      "cCAT\x1b");  // abandon the word; continue, solve it; Escape at the prompt
  m.run();
  EXPECT_EQ(records.tally.wordsTried, 1);
  EXPECT_FALSE(records.turnEntered);
  EXPECT_EQ(m.pc.text(25, 5, 21), "Nooselet Options Menu");
}
