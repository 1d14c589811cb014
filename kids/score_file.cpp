#include "kids/score_file.hpp"

#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kids/score_numbers.hpp"
#include "platform/dos_file.hpp"
#include "platform/player_folder.hpp"

namespace kids {

namespace {

constexpr std::size_t kNumberLineLength = 255;
constexpr std::size_t kDateLength = 10;
constexpr std::size_t kTimeLength = 9;
// The tables the program writes take under 2 KB; a file far longer is something else.
constexpr std::size_t kMostTableBytes = 64 * 1024;

// The next line, or an empty one past the end of the file; heldNul tells when any line so far
// held a NUL byte, which no text holds.
std::string nextLine(platform::DosTextReader& reader, std::size_t maxLength, bool& heldNul) {
  std::string line;
  reader.readLine(line, maxLength);
  heldNul = heldNul || reader.lineHeldNul();
  return line;
}

// Reads on past the table, no further than a table could go, and past a Ctrl-Z as the word
// list's check does: true when the file plainly is no Top Ten (some other file in its place, a
// picture whose header holds a Ctrl-Z), so that it is neither shown nor replaced.
bool plainlyNoTable(platform::DosTextReader& reader, bool heldNul) {
  std::string rest;
  while (!heldNul && reader.bytesTaken() <= kMostTableBytes && reader.readLine(rest, 0)) {
    heldNul = reader.lineHeldNul();
  }
  return heldNul || reader.bytesTaken() > kMostTableBytes || reader.nulAfterEnd();
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string scoreFilePath(bool listCameWithProgram, const platform::Lookup& lookup) {
  const std::string name(kScoreFile);
  if (!listCameWithProgram) return name;
  const std::string folder = platform::playerFolder(lookup);
  return folder.empty() ? name : folder + "/" + name;
}

ScoreFile::ScoreFile(const std::string& path) : path_(path), folder_(folderOf(path)) {
  if (folder_.empty() || platform::isFolder(folder_)) file_.emplace(path_);
}

platform::FileState ScoreFile::read(TopTen& table) {
  if (!openInFolder()) return platform::FileState::missing;
  platform::DosTextReader reader;
  platform::FileState state = file_->open(reader);
  if (state != platform::FileState::opened) return state;
  TopTen read;
  bool heldNul = false;
  for (TopTenRecord& record : read) {
    record.wordsTried = wordsTriedOf(nextLine(reader, kNumberLineLength, heldNul));
    record.percentage = percentageOf(nextLine(reader, kNumberLineLength, heldNul));
    record.name = nextLine(reader, kTopTenNameLength, heldNul);
    record.date = nextLine(reader, kDateLength, heldNul);
    record.time = nextLine(reader, kTimeLength, heldNul);
  }
  bool noTable = plainlyNoTable(reader, heldNul);
  if (reader.failed() || noTable) return platform::FileState::unreadable;
  table = read;
  return state;
}

bool ScoreFile::write(const TopTen& table) {
  std::vector<std::string> lines;
  for (const TopTenRecord& record : table) {
    lines.insert(lines.end(), {std::to_string(record.wordsTried), scientificText(record.percentage),
                               record.name, record.date, record.time});
  }
  return replace(lines);
}

bool ScoreFile::writeFresh(const DateTimeStamp& stamp) {
  std::vector<std::string> lines;
  for (const TopTenRecord& record : freshTopTen(stamp)) {
    lines.insert(lines.end(), {"0", "0", record.name, record.date, record.time});
  }
  return replace(lines);
}

// The lock is on the folder, so a missing one is made before the file is read: the table found
// missing is written at once, and another game's written in between must wait for that lock
// rather than be written over.
bool ScoreFile::openInFolder() {
  if (!file_ && platform::makePlayerFolder(folder_)) file_.emplace(path_);
  return file_.has_value();
}

bool ScoreFile::replace(std::span<const std::string> lines) {
  return openInFolder() && file_->replace(lines);
}

bool writeFreshScoreFile(const std::string& path) {
  return ScoreFile(path).writeFresh(stampDateTime());
}

}  // namespace kids
