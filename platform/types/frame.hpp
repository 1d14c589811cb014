#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types/attr.hpp"

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  std::uint8_t glyph = ' ';  // a CP437 code; 0-31 are glyphs too, never controls
  Attr attr = kTerminalColours;
  bool operator==(const Cell&) const = default;
};

// The cursor as the video BIOS shapes it: a start scan line of 32 or more hides it, start 0 is
// a block, anything else an underline.
struct CursorLines {
  int start = 6;
  int end = 7;
  bool operator==(const CursorLines&) const = default;
};

enum class CursorLook { hidden, underline, block };

constexpr CursorLook lookOf(CursorLines lines) {
  if (lines.start >= 32) return CursorLook::hidden;
  return lines.start == 0 ? CursorLook::block : CursorLook::underline;
}

// What a screen reader says in place of a rectangle of cells (1-based, inclusive), for as long
// as the cells show what they showed when it was set.
struct SpokenForm {
  int left = 1, top = 1, right = 1, bottom = 1;
  std::string text;   // CP437
  std::string cells;  // the rectangle's glyphs row by row when it was set
  bool operator==(const SpokenForm&) const = default;
};

// What a present shows: the whole 80 x 25 screen and the cursor (1-based column and row), with
// what a screen reader needs besides the cells.
struct Frame {
  std::array<Cell, kColumns * kRows> cells{};
  int cursorColumn = 1;
  int cursorRow = 1;
  CursorLines cursor{};
  std::vector<SpokenForm> spoken;
  unsigned drawings = 0;  // whole-screen clears so far: a new count is a new screen
  bool operator==(const Frame&) const = default;

  Cell& at(int column, int row) { return cells[(row - 1) * kColumns + (column - 1)]; }
  const Cell& at(int column, int row) const { return cells[(row - 1) * kColumns + (column - 1)]; }
};

// The glyphs of a rectangle of the frame, row by row.
inline std::string glyphsIn(const Frame& frame, int left, int top, int right, int bottom) {
  std::string glyphs;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) glyphs += static_cast<char>(frame.at(col, row).glyph);
  }
  return glyphs;
}

// Whether the cells under a spoken form still show what they showed when it was set.
inline bool stillShown(const Frame& frame, const SpokenForm& form) {
  return glyphsIn(frame, form.left, form.top, form.right, form.bottom) == form.cells;
}

}  // namespace platform
