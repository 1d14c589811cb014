#include "platform/ansi/renderer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform::ansi {
namespace {

constexpr TerminalKind kAnsi{ColourDepth::ansi16, true, false};
constexpr CursorLines kHidden{32, 32};
constexpr CursorLines kUnderline{6, 7};
constexpr CursorLines kBlock{0, 7};

Frame blankFrame(Attr attr = 0x17) {
  Frame f;
  for (Cell& c : f.cells) c = Cell{' ', attr};
  f.cursor = kHidden;
  return f;
}

// A renderer that has already painted `frame` once.
Renderer painted(const Frame& frame, TerminalKind kind = kAnsi) {
  Renderer r(kind);
  std::string ignored;
  r.draw(frame, ignored);
  return r;
}

std::string drawn(Renderer& r, const Frame& frame) {
  std::string out;
  r.draw(frame, out);
  return out;
}

TEST(Renderer, FirstDrawClearsAndPaintsEverything) {
  Frame f = blankFrame(kTerminalColours);
  f.at(1, 1) = {'H', 0x1E};
  f.at(80, 25) = {0xC9, 0x1E};
  Renderer r(kAnsi);
  std::string out = drawn(r, f);
  // Autowrap off, colours reset, clear; cells in the terminal's own colours are already blank.
  EXPECT_EQ(out, "\x1b[?7l\x1b[m\x1b[H\x1b[2J\x1b[93;44mH\x1b[25;80H\u2554\x1b[?25l");
}

TEST(Renderer, WritesOnlyTheCellsThatChanged) {
  const Frame before = blankFrame();
  struct Case {
    const char* name;
    void (*change)(Frame&);
    const char* bytes;
  };
  const Case cases[] = {
      {"nothing", [](Frame&) {}, ""},
      {"one glyph", [](Frame& f) { f.at(40, 12).glyph = 'Z'; }, "\x1b[12;40HZ"},
      {"a run needs one move",
       [](Frame& f) {
         f.at(40, 12) = {'O', 0x1C}, f.at(41, 12) = {'F', 0x1C}, f.at(42, 12) = {'F', 0x1C};
       },
       "\x1b[12;40H\x1b[91mOFF"},
      {"two places: the blank between written again",
       [](Frame& f) { f.at(3, 2).glyph = 'a', f.at(5, 2).glyph = 'b'; }, "\x1b[2;3Ha b"},
      {"blink",
       [](Frame& f) {
         f.at(1, 1) = {'*', 0x9E};
       },
       "\x1b[H\x1b[5;93m*"},
      {"a control byte is a glyph",
       [](Frame& f) {
         f.at(2, 3) = {27, 0x17};
       },
       "\x1b[3;2H\u2190"},
  };
  for (const Case& c : cases) {
    Renderer r = painted(before);
    Frame after = before;
    c.change(after);
    EXPECT_EQ(drawn(r, after), c.bytes) << c.name;
  }
}

// The clear, then each row erased within the screen's 80 columns in the pen `sgr`, so that a larger
// terminal keeps its own colours beyond them.
std::string clearedTo(const std::string& sgr) {
  std::string out = "\x1b[?7l\x1b[m\x1b[H\x1b[2J" + sgr + "\x1b[80X";
  for (int row = 2; row <= 25; ++row) out += "\x1b[B\x1b[80X";
  return out;
}

// Where the terminal's erase takes the pen's background, the screen is erased to the background
// most blanks have, and those blanks are not written.
TEST(Renderer, ClearsToTheCommonBackgroundWhereTheTerminalCan) {
  constexpr TerminalKind backColourErase{ColourDepth::ansi16, true, false, true};
  Frame f = blankFrame(0x17);
  f.at(1, 1) = {'H', 0x1E};
  f.at(2, 1) = {' ', 0x1F};  // a blank shows only its background
  f.at(80, 25) = {' ', 0x40};
  Renderer r(backColourErase);
  EXPECT_EQ(drawn(r, f), clearedTo("\x1b[44m") + "\x1b[H\x1b[93mH\x1b[25;80H\x1b[30;41m \x1b[?25l");
  // Mostly the terminal's own colours: cleared in them.
  Frame own = blankFrame(kTerminalColours);
  own.at(5, 5) = {' ', 0x17};
  Renderer plain(backColourErase);
  EXPECT_EQ(drawn(plain, own), "\x1b[?7l\x1b[m\x1b[H\x1b[2J\x1b[5;5H\x1b[37;44m \x1b[?25l");
}

// Each colour change sends what changed, or a reset and the rest where that is shorter; the cursor
// moves by the shortest of an absolute move, steps, a carriage return, backspaces, or the glyphs
// already there written again.
TEST(Renderer, ShortestPenChangesAndMoves) {
  struct Case {
    const char* name;
    Cell cell;
    int column, row;
    const char* bytes;
  };
  const Case cases[] = {
      {"foreground", {'x', 0x1C}, 11, 5, "\x1b[91mx"},
      {"background", {'x', 0x47}, 11, 5, "\x1b[41mx"},
      {"blink on", {'x', 0x97}, 11, 5, "\x1b[5mx"},
      {"to the terminal's own: a reset", {'x', kTerminalColours}, 11, 5, "\x1b[mx"},
      {"down one", {'x', 0x17}, 11, 6, "\x1b[Bx"},
      {"up two", {'x', 0x17}, 11, 3, "\x1b[2Ax"},
      {"start of the row", {'x', 0x17}, 1, 5, "\rx"},
      {"two back", {'x', 0x17}, 9, 5, "\b\bx"},
      {"two blanks on", {'x', 0x17}, 13, 5, "  x"},
      {"far on", {'x', 0x17}, 40, 5, "\x1b[29Cx"},
      {"near the start", {'x', 0x17}, 3, 5, "\r  x"},
      {"elsewhere", {'x', 0x17}, 40, 20, "\x1b[20;40Hx"},
  };
  for (const Case& c : cases) {
    Frame f = blankFrame();
    Renderer r = painted(f);
    f.at(10, 5).glyph = 'o';
    drawn(r, f);
    f.at(c.column, c.row) = c.cell;
    EXPECT_EQ(drawn(r, f), c.bytes) << c.name;
  }
}

TEST(Renderer, KeepsThePenBetweenPresents) {
  Frame f = blankFrame();
  Renderer r = painted(f);
  f.at(10, 10).glyph = 'x';
  drawn(r, f);
  f.at(20, 10).glyph = 'y';
  EXPECT_EQ(drawn(r, f), "\x1b[9Cy");
}

TEST(Renderer, MonochromeIgnoresColourChanges) {
  constexpr TerminalKind mono{ColourDepth::none, true, false};
  Frame f = blankFrame(kTerminalColours);
  Renderer r = painted(f, mono);
  f.at(5, 5).attr = 0x1C;
  EXPECT_EQ(drawn(r, f), "");
  f.at(5, 5).glyph = 'M';
  EXPECT_EQ(drawn(r, f), "\x1b[5;5HM");
}

TEST(Renderer, AsciiStandInsOutsideUtf8) {
  constexpr TerminalKind ascii{ColourDepth::ansi16, false, false};
  Frame f = blankFrame(kTerminalColours);
  Renderer r = painted(f, ascii);
  f.at(1, 4) = {0xC9, kTerminalColours};
  f.at(2, 4) = {0xCD, kTerminalColours};
  f.at(3, 4) = {0x03, kTerminalColours};
  EXPECT_EQ(drawn(r, f), "\x1b[4H+-*");
}

TEST(Renderer, CursorShapes) {
  struct Case {
    CursorLines lines;
    bool linuxConsole;
    const char* bytes;
  };
  const Case cases[] = {
      {kUnderline, false, "\x1b[4 q\x1b[14H\x1b[?25h"},
      {kBlock, false, "\x1b[2 q\x1b[14H\x1b[?25h"},
      {kUnderline, true, "\x1b[?2c\x1b[14H\x1b[?25h"},
      {kBlock, true, "\x1b[?6c\x1b[14H\x1b[?25h"},
      {CursorLines{12, 13}, false, "\x1b[4 q\x1b[14H\x1b[?25h"},
  };
  for (const Case& c : cases) {
    Frame f = blankFrame();
    Renderer r = painted(f, {ColourDepth::ansi16, true, c.linuxConsole});
    f.cursor = c.lines;
    f.cursorColumn = 1;
    f.cursorRow = 14;
    EXPECT_EQ(drawn(r, f), c.bytes) << c.lines.start << " linux " << c.linuxConsole;
    // Unchanged: nothing more; hidden again: one sequence.
    EXPECT_EQ(drawn(r, f), "");
    f.cursor = kHidden;
    EXPECT_EQ(drawn(r, f), "\x1b[?25l");
  }
}

TEST(Renderer, HidesAVisibleCursorWhileCellsAreDrawn) {
  Frame f = blankFrame();
  f.cursor = kUnderline;
  f.cursorColumn = 30;
  f.cursorRow = 20;
  Renderer r = painted(f);
  f.at(31, 20).glyph = 'q';
  f.cursorColumn = 32;
  EXPECT_EQ(drawn(r, f), "\x1b[?25l q\x1b[?25h");
}

TEST(Renderer, TooSmallAsksForRoomThenRepaintsWhole) {
  Frame f = blankFrame();
  Renderer r = painted(f);
  std::string out;
  r.drawTooSmall(60, 20, out);
  EXPECT_NE(out.find("\x1b[10;11HPlease make the window at least 80 x 25"), std::string::npos)
      << out;
  out.clear();
  r.drawTooSmall(20, 10, out);
  EXPECT_NE(out.find("\x1b[5;4H80 x 25 please"), std::string::npos) << out;
  EXPECT_NE(drawn(r, f).find("\x1b[2J"), std::string::npos);
}

TEST(Renderer, InvalidateRepaintsWhole) {
  Frame f = blankFrame();
  Renderer r = painted(f);
  r.invalidate();
  std::string out = drawn(r, f);
  EXPECT_EQ(out.rfind("\x1b[?7l\x1b[m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_GT(out.size(), 2000u);
  Renderer erasing = painted(f, {ColourDepth::ansi16, true, false, true});
  erasing.invalidate();
  EXPECT_EQ(drawn(erasing, f), clearedTo("\x1b[44m") + "\x1b[?25l");
}

TEST(Renderer, EndLeavesTheScreenAndGivesTheTerminalBack) {
  Frame f = blankFrame(kTerminalColours);
  Renderer r = painted(f);
  f.at(23, 9).glyph = 'I';
  f.cursor = kUnderline;
  f.cursorColumn = 1;
  f.cursorRow = 14;
  std::string out;
  r.drawEnd(f, out);
  const std::string givenBack = "\x1b[m\x1b[?7h\x1b[0 q\x1b[?25h";
  EXPECT_EQ(out, "\x1b[9;23HI\x1b[4 q\x1b[14H\x1b[?25h" + givenBack);
  // Any other end: a sequence cut short is cancelled, and the prompt goes to the last row.
  EXPECT_EQ(r.restoreBytes(), "\x18" + givenBack + "\x1b[25H");
  Renderer linux({ColourDepth::ansi16, true, true});
  EXPECT_EQ(linux.restoreBytes(), "\x18\x1b[m\x1b[?7h\x1b[?0c\x1b[?25h\x1b[25H");
}

}  // namespace
}  // namespace platform::ansi
