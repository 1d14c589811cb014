/*
 * Tests announcement and screenText, which turn the headless screen's Frame into text to be
 * spoken. Helpers draw with gotoXY and writeText, and speakAs registers a spoken form over a
 * rectangle of cells. Each announcement case starts a fresh HeadlessPc, draws a before screen,
 * copies that Frame, draws the after screen, and compares what announcement says about the change.
 */
#include "platform/announcer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "platform/types/cp437.hpp"

namespace platform {
namespace {

// Moves to the column and row, then writes the CP437 text there.
void at(int column, int row, std::string_view cp437) {
  gotoXY(column, row);
  writeText(cp437);
}

// A menu in a double frame, with the maker's banner spoken as a name.
void menu() {
  clearScreen();
  at(10, 3, "╔══════════════════════════╗"_cp);
  at(10, 4, "║   Options Menu           ║"_cp);
  at(10, 5, "║ <A> New Game   <H> Sound OFF ║"_cp);
  at(10, 6, "╚══════════════════════════╝"_cp);
  at(24, 22, "♥  Q U I L L  ♥"_cp);
  // Registers "Quill" over the banner's cells from column 24 to 38 on row 22, so the hearts and
  // spaced letters are read as one name.
  speakAs(24, 22, 38, 22, "Quill");
}

// The word's letters over their marks, spoken as the word with its gaps.
void word(std::string_view letters, std::string_view spoken) {
  at(40, 20, letters);
  at(40, 21, "▄ ▄ ▄"_cp);
  // The form covers columns 40 to 44 on rows 20 and 21: the letters and the marks under them.
  speakAs(40, 20, 44, 21, spoken);
}

struct Case {
  const char* what;
  std::function<void()> before;
  std::function<void()> after;
  std::string said;
};

TEST(Announcer, SaysTheNewScreenWholeAndThenOnlyWhatChangedInReadingOrder) {
  // The menu row "<A> New Game   <H> Sound OFF" has three blanks in the middle, so it is said as
  // two items. The frame characters are not said at all.
  const Case cases[] = {
      {"a new screen is read whole: no frames, blanks as one, three blanks part items", [] {}, menu,
       "Options Menu\n<A> New Game\n<H> Sound OFF\nQuill"},
      {"a screen cleared and drawn again is new, even where it looks the same", menu, menu,
       "Options Menu\n<A> New Game\n<H> Sound OFF\nQuill"},
      {"a changed item is said whole; the unchanged and the removed are not", menu,
       [] {
         // "ON " overwrites "OFF", so the whole item "<H> Sound ON" is said again.
         at(37, 5, "ON ");
         // The double blanks inside the new item are said as single ones.
         at(10, 8, "Press  a  key");
       },
       "<H> Sound ON\nPress a key"},
      {"an item typed on is said as far as it is new", [] { at(23, 11, "I'm thinking!"); },
       [] { at(36, 11, " Uh!"); }, "Uh!"},
      {"nothing new shown: nothing said", menu, [] { at(30, 9, "   "); }, ""},
      {"a spoken form is said in place of its cells, at its top left",
       [] {
         clearScreen();
         at(1, 2, "Word number 1");
         word("S   N K", "Word: S, blank, N, K");
       },
       [] { word("S I N K", "Word: S, I, N, K"); }, "Word: S, I, N, K"},
      {"a form whose cells changed since is not said; the cells are read instead",
       [] { clearScreen(); },
       [] {
         word("S   N K", "Word: S, blank, N, K");
         // Writing over a cell inside the form after speakAs drops the form, so the cells
         // themselves are read.
         at(42, 20, "X");
       },
       "S X N K"},
      {"a spoken form's lines are items: a line said before is not said again",
       [] {
         clearScreen();
         at(5, 6, "Zoe....  7");
         // The form's first line is an item of its own, so only the changed second line is said
         // after the redraw.
         speakAs(1, 6, 80, 7, "1. Zoe\nplace 2 empty");
       },
       [] {
         at(5, 7, "Bo.....  1");
         speakAs(1, 6, 80, 7, "1. Zoe\n2. Bo");
       },
       "2. Bo"},
      {"a spoken form with no text says nothing in place of its cells", [] { clearScreen(); },
       [] {
         at(30, 10, "[      ]");
         // An empty form silences the bracket cells it covers.
         speakAs(30, 10, 37, 10, "");
       },
       ""},
  };
  for (const Case& c : cases) {
    // A new HeadlessPc per case, so each before screen starts empty.
    headless::HeadlessPc pc;
    c.before();
    // Copied here so that the after drawing cannot change the before frame.
    Frame before = platform::pc.screen;
    c.after();
    EXPECT_EQ(announcement(before, platform::pc.screen), c.said) << c.what;
  }
}

TEST(Announcer, TheScreensTextIsEveryItemAndLeavesOutTheGraphics) {
  headless::HeadlessPc pc;
  menu();
  // The shade, block and line-drawing glyphs are left out, and the X stands alone as an item. It
  // comes before Quill because row 12 is read before row 22.
  at(30, 12, "░▒▓█ X ▄▀│─┼"_cp);
  EXPECT_EQ(screenText(platform::pc.screen), "Options Menu\n<A> New Game\n<H> Sound OFF\nX\nQuill");
}

TEST(Announcer, ASpokenFormGivesWayToTheFormsOverItsCellsAndToANewScreen) {
  headless::HeadlessPc pc;
  word("S   N K", "Word: S, blank, N, K");
  // A form over a cell of the earlier form replaces it, so only one stays.
  speakAs(42, 20, 42, 20, "Word: S, I, N, K");
  EXPECT_EQ(platform::pc.screen.spoken.size(), 1u);
  // Clearing the screen drops every spoken form.
  clearScreen();
  EXPECT_TRUE(platform::pc.screen.spoken.empty());
}

}  // namespace
}  // namespace platform
