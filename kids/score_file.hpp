#pragma once
#include <optional>
#include <span>
#include <string>

#include "kids/date_time.hpp"
#include "kids/edition.hpp"
#include "kids/top_ten_table.hpp"
#include "platform/kept_file.hpp"
#include "platform/lookup.hpp"

// The Top Ten file: ten records of five lines (words tried, percentage, name, date, time). It is
// kept in the current directory, or in the player's own folder when the word list came with the
// program, as an installed game's does.
namespace kids {

// Where the score file is kept: the current directory's, or the player's own folder's when the
// word list came with the program, found through the lookup (HOME, XDG_DATA_HOME). Without a home
// folder, the current directory's. Makes nothing.
std::string scoreFilePath(bool listCameWithProgram,
                          const platform::Lookup& lookup = platform::fromEnvironment);

// The score file, held under its lock from the read to the write, so that two games finishing
// at once both keep their places, also on a first run. A folder of the path that is missing is
// made at the first read or write: a table found missing is written at once.
class ScoreFile {
 public:
  explicit ScoreFile(const std::string& path);

  // Fills the table from the file: missing lines read as empty (an empty name stays empty, shown
  // as a row of points and written back as it was), numbers that are not sensible as 0, texts cut
  // to their widths. Missing when there is no file; unreadable when there is one that cannot be
  // read, or that plainly is no Top Ten (a NUL byte, also after a Ctrl-Z, or far longer than any
  // table). Either way the table is then untouched.
  platform::FileState read(TopTen& table);

  // Replaces the file with the table, percentages in their scientific form. False when it could
  // not be written; the old file then stays as it was.
  bool write(const TopTen& table);

  // Replaces the file with ten empty places with the stamp.
  bool writeFresh(const DateTimeStamp& stamp);

 private:
  bool openInFolder();  // false when the folder is missing and cannot be made
  bool replace(std::span<const std::string> lines);

  std::string path_;
  std::string folder_;                      // the path's folder; empty for the current directory
  std::optional<platform::KeptFile> file_;  // none while the folder is missing
};

// A fresh score file at path, stamped now, in place of any old one; false when it could not be
// written.
bool writeFreshScoreFile(const std::string& path);

}  // namespace kids
