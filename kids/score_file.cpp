#include "kids/score_file.hpp"

#include <string>
#include <vector>

#include "kids/score_numbers.hpp"
#include "kids/word_list.hpp"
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

// Reads on past the table, no further than a table could go: true when the file plainly is no
// Top Ten (some other file in its place), so that it is neither shown nor replaced.
bool plainlyNoTable(platform::DosTextReader& reader, bool heldNul) {
  std::string rest;
  while (!heldNul && reader.bytesTaken() <= kMostTableBytes && reader.readLine(rest, 0)) {
    heldNul = reader.lineHeldNul();
  }
  return heldNul || reader.bytesTaken() > kMostTableBytes;
}

// The current directory's file, or the player's own where the current directory has no part in
// the run; the folder is made when first wanted. Without a home folder, the current directory's.
std::string scoreFilePath() {
  const std::string name(kScoreFile);
  if (!wordList.cameWithProgram) return name;
  const std::string folder = platform::playerFolder();
  if (folder.empty()) return name;
  platform::makePlayerFolder(folder);
  return folder + "/" + name;
}

}  // namespace

ScoreFile::ScoreFile() : file_(scoreFilePath()) {}

platform::FileState ScoreFile::read(TopTen& table) {
  platform::DosTextReader reader;
  platform::FileState state = file_.open(reader);
  if (state != platform::FileState::opened) return state;
  TopTen read;
  bool heldNul = false;
  for (TopTenRecord& record : read) {
    record.wordsTried = wordsTriedOf(nextLine(reader, kNumberLineLength, heldNul));
    record.percentage = percentageOf(nextLine(reader, kNumberLineLength, heldNul));
    record.name = nextLine(reader, kTopTenNameLength, heldNul);
    if (record.name.empty()) record.name = kNoOne;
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
  return file_.replace(lines);
}

bool ScoreFile::writeFresh(const DateTimeStamp& stamp) {
  std::vector<std::string> lines;
  for (const TopTenRecord& record : freshTopTen(stamp)) {
    lines.insert(lines.end(), {"0", "0", record.name, record.date, record.time});
  }
  return file_.replace(lines);
}

bool writeFreshScoreFile() {
  return ScoreFile().writeFresh(stampDateTime());
}

}  // namespace kids
