/*
 * Drives kids::askPlayerName through a HeadlessPc: editing the sixteen-character field, the keys
 * that end it, the help pages and the fallback-name picker. Each test builds a machine, calls
 * start() to redraw the options menu's screen, queues keys, then calls ask(). Its result is -1
 * when the queued keys run out while the program still waits for a key, and 0 when the prompt
 * ended. Tones are counted by pitch to tell a refused key (buzz) from an accepted one (tick).
 */
#include "kids/player_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kids/name_picker.hpp"
#include "kids/records.hpp"
#include "kit/colours.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/golden.hpp"

namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;

using platform::headless::HeadlessPc;

// Pitches whose counts show, per key, whether the field refused it (kBuzzHz) or took it (kTickHz).
constexpr int kBuzzHz = 50;
constexpr int kTickHz = 1800;  // the first tone of a tick

// The screen as the options menu leaves it: blue, with the small signature under the menu.
void start() {
  resetProgram({kids::kEdition}, records);
  // A leftover name, so each case shows that the prompt replaces it: Escape leaves it empty rather
  // than "Previous".
  records.playerName = "Previous";
  platform::setBackground(kit::colour::blue);
  platform::clearScreen();
  kit::smallSignature();
}

int ask(HeadlessPc& pc) {
  return pc.run([] { kids::askPlayerName(records.playerName); });
}

int countTones(const HeadlessPc& pc, int hz) {
  const auto& tones = pc.tones();
  return static_cast<int>(
      std::count_if(tones.begin(), tones.end(), [hz](const auto& t) { return t.hz == hz; }));
}

// Negative entries stand for extended keys: typeKeys sends -key as the second code of the pair,
// e.g. kLeftArrow -75 is sent as 0, 75.
constexpr int kBackspace = 8;
constexpr int kLeftArrow = -75;  // the extended pair 0, 75
constexpr int kAltEscape = -27;  // an extended pair whose second code is 27

void typeKeys(HeadlessPc& pc, const std::vector<int>& keys) {
  for (int key : keys) {
    if (key < 0) {
      pc.typeExtended(static_cast<std::uint8_t>(-key));
    } else {
      pc.typeCode(static_cast<std::uint8_t>(key));
    }
  }
}

// Each char becomes its own code. Keep to ASCII: a char above 127 would turn negative here and be
// sent as an extended key.
std::vector<int> text(const std::string& s) {
  return {s.begin(), s.end()};
}

// Joins key lists; `a` is taken by value, so both operands stay as they were.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Column 32 is the field's first cell and 48 its closing bracket, so the cursor starts at 32 on
// row 11 with the field empty.
TEST(PlayerName, PromptAndEmptyFieldKeepTheSignatureAndShowTheCursor) {
  HeadlessPc pc;
  start();
  EXPECT_EQ(ask(pc), -1);
  expectScreen(pc, "name_prompt");
  EXPECT_EQ(records.playerName, "");
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(31, 11)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(48, 11)), kit::colour::yellow);
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(56, 8)), kit::colour::yellow);  // "<" of <ENTER>
  EXPECT_EQ(platform::foregroundOf(pc.attrAt(57, 8)), kit::colour::lightCyan);
  const platform::Frame& frame = platform::pc.screen;
  EXPECT_EQ(platform::lookOf(frame.cursor), platform::CursorLook::underline);
  EXPECT_EQ(frame.cursorColumn, 32);
  EXPECT_EQ(frame.cursorRow, 11);
}

// The field while the program waits for the next key.
struct EditCase {
  const char* what;
  std::vector<int> keys;
  std::string name;
  std::string field;  // columns 32 to 48, the closing bracket included
  int cursorColumn;
  int buzzes;
  int ticks;
};

// Every typed character ticks, even when it no longer fits. Twenty letters give 20 ticks, keep
// sixteen and leave the cursor on the bracket at 48. Seventeen letters and a backspace give 18
// ticks: the seventeenth was dropped, so the backspace removes the sixteenth. A backspace that
// leaves the field empty, or finds it empty, buzzes instead of ticking. So "B" followed by two
// backspaces gives 1 tick and 2 buzzes. Arrows and other extended keys buzz and change nothing,
// even Alt-Escape, whose second code is 27.
TEST(PlayerName, FieldEditing) {
  const EditCase cases[] = {
      {"typed", text("Sue"), "Sue", "Sue             ]", 35, 0, 3},
      {"twenty characters keep sixteen", text("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOP",
       "ABCDEFGHIJKLMNOP]", 48, 0, 20},
      {"backspace on the full field", text("ABCDEFGHIJKLMNOPQ") + std::vector{kBackspace},
       "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO ]", 47, 0, 18},
      {"backspace on an empty field", {kBackspace}, "", "                ]", 32, 1, 0},
      {"backspace leaving text ticks", text("Bob") + std::vector{kBackspace}, "Bo",
       "Bo              ]", 34, 0, 4},
      {"backspace emptying buzzes", text("B") + std::vector{kBackspace, kBackspace}, "",
       "                ]", 32, 2, 1},
      {"arrow key", text("Bo") + std::vector{kLeftArrow}, "Bo", "Bo              ]", 34, 1, 2},
      {"arrow key on the bracket", text("ABCDEFGHIJKLMNOP") + std::vector{kLeftArrow},
       "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP]", 48, 1, 16},
      {"second code of an extended key", text("A") + std::vector{kAltEscape} + text("B"), "AB",
       "AB              ]", 34, 1, 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessPc pc;
    start();
    typeKeys(pc, c.keys);
    EXPECT_EQ(ask(pc), -1);
    EXPECT_EQ(records.playerName, c.name);
    EXPECT_EQ(pc.text(32, 11, 17), c.field);
    EXPECT_EQ(platform::foregroundOf(pc.attrAt(48, 11)), kit::colour::yellow);
    EXPECT_EQ(platform::pc.screen.cursorColumn, c.cursorColumn);
    EXPECT_EQ(countTones(pc, kBuzzHz), c.buzzes);
    EXPECT_EQ(countTones(pc, kTickHz), c.ticks);
  }
}

// How the operation ends: the name it leaves and whether the picker spoke.
struct EndCase {
  const char* what;
  std::vector<int> keys;
  std::string name;
  int lastKey;
};

// Enter keeps whatever is typed, blanks included; Escape always empties the name. Either way the
// cursor is hidden and lastKey records the ending key, 13 or 27.
TEST(PlayerName, EnterKeepsATypedNameAndEscapeLeavesItEmpty) {
  const EndCase cases[] = {
      {"a name", text("Hal\r"), "Hal", 13},
      {"blanks only are a name", text("   \r"), "   ", 13},
      {"a name after corrections", text("Jx") + std::vector{kBackspace} + text("o\r"), "Jo", 13},
      {"a name after the help pages", text("h\r") + std::vector{27} + text("Ann\r"), "Ann", 13},
      {"a name after all three help pages", text("H\r") + std::vector{13, 13, 13} + text("Sue\r"),
       "Sue", 13},
      {"Escape at once", {27}, "", 27},
      {"Escape after typing", text("Maggie") + std::vector{27}, "", 27},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessPc pc;
    start();
    typeKeys(pc, c.keys);
    EXPECT_EQ(ask(pc), 0);
    EXPECT_EQ(records.playerName, c.name);
    EXPECT_EQ(kit::state.session.lastKey, c.lastKey);
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
    // The picker's text contains "forgotten" on row 8; its absence shows that Enter with text
    // never runs the picker.
    EXPECT_EQ(pc.row(8).find("forgotten"), std::string::npos);  // no picker
  }
}

// Only H as the whole field, then Enter, opens help; the title appears on row 2.
TEST(PlayerName, HAloneOpensTheHelpPages) {
  for (std::string h : {"H", "h"}) {
    SCOPED_TRACE(h);
    HeadlessPc pc;
    start();
    pc.type(h + "\r");
    EXPECT_EQ(ask(pc), -1);
    EXPECT_NE(pc.row(2).find("Nooselet Information and Help"), std::string::npos);
  }
}

TEST(PlayerName, AfterTheHelpPagesTheNameIsAskedAgainOnAClearedScreen) {
  HeadlessPc pc;
  start();
  pc.type("h\r");
  // Escape leaves the help from its maker's page, and the prompt is then drawn afresh on a cleared
  // screen.
  pc.typeCode(27);  // leaves the maker's page
  pc.type("Ann");
  EXPECT_EQ(ask(pc), -1);
  expectScreen(pc, "name_after_help");
  EXPECT_EQ(records.playerName, "Ann");
}

// With the field empty, Enter picks a name from kids::FallbackNames. It shows it on row 15 as
// 'Name!': the name in blinking yellow from column 24, the quotes and "!" in plain white. The run
// takes the same time with sound on or off, which elapsed[0] and elapsed[1] compare.
TEST(PlayerName, EnterOnAnEmptyFieldRunsThePicker) {
  platform::Millis elapsed[2] = {};
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    HeadlessPc pc;
    start();
    kit::state.session.soundOn = sound;
    pc.type("\r");
    EXPECT_EQ(ask(pc), 0);
    elapsed[sound] = pc.clock();
    expectScreen(pc, "name_picker");
    const std::string& name = records.playerName;
    EXPECT_NE(std::find(kids::FallbackNames.begin(), kids::FallbackNames.end(), name),
              kids::FallbackNames.end());
    const int nameLength = static_cast<int>(name.size());
    EXPECT_EQ(pc.text(23, 15, nameLength + 3), "'" + name + "!'");
    for (int column = 24; column < 24 + nameLength; ++column) {
      platform::Attr attr = pc.attrAt(column, 15);
      EXPECT_EQ(platform::foregroundOf(attr), kit::colour::yellow);
      EXPECT_TRUE(platform::blinks(attr));
    }
    for (int column : {23, 24 + nameLength, 25 + nameLength}) {
      EXPECT_EQ(platform::foregroundOf(pc.attrAt(column, 15)), kit::colour::white);
      EXPECT_FALSE(platform::blinks(pc.attrAt(column, 15)));
    }
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
  }
  EXPECT_EQ(elapsed[0], elapsed[1]);
}

// Each of 300 seeds builds its own machine. The picks, gathered as a set, must equal the table
// exactly: every name can come up, and nothing outside it.
TEST(PlayerName, ThePickerGivesEveryNameOfTheTable) {
  std::set<std::string> given;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    HeadlessPc pc({.seed = seed});
    start();
    given.insert(kids::pickFallbackName());
  }
  EXPECT_EQ(given, std::set<std::string>(kids::FallbackNames.begin(), kids::FallbackNames.end()));
}

}  // namespace
