#pragma once
#include "kids/top_ten_table.hpp"

// NOOSELET.SCO in the current directory: ten records of five lines (words tried, percentage,
// name, date, time).
namespace kids {

// Fills the table from the file: missing lines read as empty, numbers that are not sensible as
// 0, texts cut to their widths. False, with the table untouched, when the file cannot be opened.
bool readScoreFile(TopTen& table);

// Replaces the file with the table, percentages in their scientific form. False when it could
// not be written; the old file then stays as it was.
bool writeScoreFile(const TopTen& table);

}  // namespace kids
