#include "kids/score_file.hpp"

#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/score_numbers.hpp"
#include "kids/top_ten.hpp"
#include "platform/dos_file.hpp"

namespace kids {

namespace {

constexpr std::size_t kNumberLineLength = 255;
constexpr std::size_t kDateLength = 10;
constexpr std::size_t kTimeLength = 9;

// The next line, or an empty one past the end of the file.
std::string nextLine(platform::DosTextReader& reader, std::size_t maxLength) {
  std::string line;
  reader.readLine(line, maxLength);
  return line;
}

}  // namespace

bool readScoreFile(TopTen& table) {
  platform::DosTextReader reader;
  if (!reader.open(kEdition.scoreFile)) return false;
  for (TopTenRecord& record : table) {
    record.wordsTried = wordsTriedOf(nextLine(reader, kNumberLineLength));
    record.percentage = percentageOf(nextLine(reader, kNumberLineLength));
    record.name = nextLine(reader, kTopTenNameLength);
    record.date = nextLine(reader, kDateLength);
    record.time = nextLine(reader, kTimeLength);
  }
  return true;
}

bool writeScoreFile(const TopTen& table) {
  std::vector<std::string> lines;
  for (const TopTenRecord& record : table) {
    lines.insert(lines.end(), {std::to_string(record.wordsTried), scientificText(record.percentage),
                               record.name, record.date, record.time});
  }
  return platform::replaceDosFile(kEdition.scoreFile, lines);
}

bool writeFreshScoreFile() {
  stampDateTime();
  std::vector<std::string> lines;
  for (const TopTenRecord& record : freshTopTen()) {
    lines.insert(lines.end(), {"0", "0", record.name, record.date, record.time});
  }
  return platform::replaceDosFile(kEdition.scoreFile, lines);
}

}  // namespace kids
