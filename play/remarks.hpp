#pragma once

// The remark line at column 7 of row 8.
namespace play {

struct PlayStyle;

// After a miss: three misses in ten bring a random remark of the edition's table.
void showRemark(const PlayStyle& style);
// Blanks the remark line in the current colour.
void clearRemark(const PlayStyle& style);

}  // namespace play
