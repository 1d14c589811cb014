#pragma once
#include "kids/date_time.hpp"
#include "kids/edition.hpp"
#include "kids/top_ten_table.hpp"
#include "platform/kept_file.hpp"

// The Top Ten file: ten records of five lines (words tried, percentage, name, date, time). It is
// kept in the current directory, or in the player's own folder when the word list came with the
// program, as an installed game's does.
namespace kids {

// The score file, held under its lock from the read to the write, so that two games finishing
// at once both keep their places.
class ScoreFile {
 public:
  ScoreFile();

  // Fills the table from the file: missing lines read as empty, an empty name as an empty place's,
  // numbers that are not sensible as 0, texts cut to their widths. Missing when there is no file;
  // unreadable when there is one that cannot be read, or that plainly is no Top Ten (a NUL byte,
  // or far longer than any table). Either way the table is then untouched.
  platform::FileState read(TopTen& table);

  // Replaces the file with the table, percentages in their scientific form. False when it could
  // not be written; the old file then stays as it was.
  bool write(const TopTen& table);

  // Replaces the file with ten empty places with the stamp.
  bool writeFresh(const DateTimeStamp& stamp);

 private:
  platform::KeptFile file_;
};

// A fresh score file stamped now in place of any old one; false when it could not be written.
bool writeFreshScoreFile();

}  // namespace kids
