#pragma once
#include <array>
#include <cstdint>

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

// What a present shows: the whole 80 x 25 screen and the cursor (1-based column and row).
struct Frame {
  std::array<Cell, kColumns * kRows> cells{};
  int cursorColumn = 1;
  int cursorRow = 1;
  CursorLines cursor{};
  bool operator==(const Frame&) const = default;

  Cell& at(int column, int row) { return cells[(row - 1) * kColumns + (column - 1)]; }
  const Cell& at(int column, int row) const { return cells[(row - 1) * kColumns + (column - 1)]; }
};

}  // namespace platform
