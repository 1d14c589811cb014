#pragma once
#include <string>

#include "kids/top_ten_table.hpp"

// What a screen reader says for the Top Ten's table in place of its rows, whose blanks and dot
// leaders alone read as noise: each place with its rank, the empty places once.
namespace kids {

// "1. Zoe, 7 words, 88 percent, 12-14-2026 11:19 pm" a line per place held, and a run of empty
// places as "places 4 to 10 empty" (one: "place 10 empty"). CP437.
std::string spokenTopTen(const TopTen& table);

// Hands the screen the table's spoken form over its rows from firstRow; call once it is drawn.
void speakTopTen(const TopTen& table, int firstRow);

}  // namespace kids
