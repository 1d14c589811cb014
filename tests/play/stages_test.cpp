/*
 * Draws each gallows stage alone on a fresh PC and compares the cells it changed with the blocks
 * listed for it, so a stage that draws too little, too much or in another colour fails; then draws
 * all ten in order and compares the result with a golden screen.
 */
#include <map>
#include <string>
#include <vector>

#include "play/stages.hpp"
#include "play_pc.hpp"

namespace {

using namespace playtest;
using namespace kit::colour;

// A rectangle of cells that all hold one glyph in one colour.
struct Block {
  int colour;
  const char* glyph;
  // Inclusive, 1-based columns and rows: stage 1's {29, 51, 17, 17} is the 23 cells of row 17.
  int left, right, top, bottom;
};

struct StageCase {
  int stage;
  std::vector<Block> cells;
};

// What each stage adds, read off the drawing: base, post, beam and brace, rope and head,
// shoulders and body, arms, hips, legs.
const std::vector<StageCase> kStages = {
    {1, {{yellow, "▓", 29, 51, 17, 17}}},
    {2, {{yellow, "█", 48, 49, 5, 16}}},
    {3,
     {{yellow, "█", 36, 49, 4, 4},
      {yellow, "█", 43, 43, 5, 5},
      {yellow, "█", 44, 44, 6, 6},
      {yellow, "█", 45, 45, 7, 7},
      {yellow, "█", 46, 46, 8, 8},
      {yellow, "█", 47, 47, 9, 9}}},
    {4,
     {{lightGreen, "░", 37, 37, 5, 7},
      {lightGreen, "░", 37, 41, 8, 8},
      {brown, "█", 38, 40, 7, 7}}},
    {5, {{lightRed, "▓", 36, 42, 9, 9}, {lightRed, "▓", 38, 40, 10, 11}}},
    {6,
     {{lightRed, "▓", 36, 36, 10, 10},
      {lightRed, "▓", 35, 35, 11, 11},
      {lightRed, "▓", 34, 34, 12, 12}}},
    {7,
     {{lightRed, "▓", 42, 42, 10, 10},
      {lightRed, "▓", 43, 43, 11, 11},
      {lightRed, "▓", 44, 44, 12, 12}}},
    {8, {{magenta, "▒", 38, 40, 12, 12}}},
    {9,
     {{magenta, "▒", 38, 38, 13, 13},
      {magenta, "▒", 37, 37, 14, 14},
      {magenta, "▒", 36, 36, 15, 15},
      {magenta, "▒", 35, 35, 16, 16}}},
    {10,
     {{magenta, "▒", 40, 40, 13, 13},
      {magenta, "▒", 41, 41, 14, 14},
      {magenta, "▒", 42, 42, 15, 15},
      {magenta, "▒", 43, 43, 16, 16}}},
};

using CellMap = std::map<std::pair<int, int>, std::pair<std::string, platform::Attr>>;

CellMap changedCells(const platform::Frame& before) {
  CellMap changed;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int col = 1; col <= platform::kColumns; ++col) {
      const platform::Cell& cell = platform::pc.screen.at(col, row);
      if (cell == before.at(col, row)) continue;
      // The screen holds CP437 bytes; converting one makes it comparable with the UTF-8 glyphs in
      // kStages.
      std::string glyph(1, static_cast<char>(cell.glyph));
      changed[{col, row}] = {platform::utf8FromCp437(glyph), cell.attr};
    }
  }
  return changed;
}

TEST(GallowsStages, EachStageDrawsExactlyItsCellsInItsColours) {
  for (const StageCase& c : kStages) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    PlayPc pc(kParty, true);
    // Taken after PlayPc sets the screen up, so only the stage's own drawing counts as changed.
    platform::Frame before = platform::pc.screen;
    play::drawStage(c.stage);

    CellMap expected;
    for (const Block& b : c.cells) {
      for (int row = b.top; row <= b.bottom; ++row) {
        for (int col = b.left; col <= b.right; ++col)
          expected[{col, row}] = {b.glyph, onBlue(b.colour)};
      }
    }
    EXPECT_EQ(changedCells(before), expected);
    // A stage must restore white on blue, or text written after it would take the stage's colour.
    EXPECT_EQ(platform::textAttr(), onBlue(white)) << "white after the stage";
  }
}

TEST(GallowsStages, TheTenStagesMakeTheWholeGallows) {
  PlayPc pc(kKids, true);
  // Stages build on one another, so they are drawn in order on one screen.
  for (int n = 1; n <= play::kStages; ++n) play::drawStage(n);
  expectScreen(pc.pc, "gallows_ten_stages");
}

}  // namespace
