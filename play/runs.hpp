#pragma once
#include <cstdint>
#include <span>

// The unit the gallows and the figure are drawn and taken down with.
namespace play {

// A row of one glyph in one colour, from a column rightwards.
struct Run {
  int colour;
  int column;
  int row;
  std::uint8_t glyph;
  int count;
};

// Draws the runs in order; the colour of the last one stays in force.
void drawRuns(std::span<const Run> runs);

}  // namespace play
