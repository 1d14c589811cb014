#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/check.hpp"
#include "fuzz/rounded_scientific.hpp"
#include "fuzz/scratch_directory.hpp"
#include "kids/score_file.hpp"
#include "kids/top_ten_table.hpp"

namespace {

using fuzz::check;

void checkInRange(const kids::TopTen& table) {
  for (const kids::TopTenRecord& record : table) {
    check(record.wordsTried >= -32768 && record.wordsTried <= 32767);
    check(std::isfinite(record.percentage) && std::fabs(record.percentage) <= 1000);
    check(record.name.size() <= 16 && record.date.size() <= 10 && record.time.size() <= 9);
  }
}

// The file as written: 50 lines ending CR LF, each percentage in its 17-character form.
void checkWritten(std::string_view file, const kids::TopTen& table) {
  for (int line = 0; line < 50; ++line) {
    std::size_t end = file.find("\r\n");
    check(end != std::string_view::npos);
    if (line % 5 == 1) {
      std::string percentage = fuzz::roundedScientific(table[line / 5].percentage);
      check(percentage.size() == 17 && file.substr(0, end) == percentage);
    }
    file.remove_prefix(end + 2);
  }
  check(file.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::makeScratchDirectory(argc, argv);
  return 0;
}

// The input is the score file: it loads unless it plainly is no Top Ten, its numbers are sensible,
// and what is written of it reads back as the same table, percentages rounded to 11 digits, and
// writes again byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InScratchDirectory inScratch;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::writeFile("NOOSELET.SCO", bytes);
  kids::TopTen table;
  // Only a NUL byte or a length far beyond any table's makes a file no Top Ten.
  if (kids::ScoreFile("NOOSELET.SCO").read(table) == platform::FileState::unreadable) {
    check(bytes.find('\0') != std::string_view::npos || size > 64 * 1024);
    check(fuzz::readFile("NOOSELET.SCO") == bytes);
    return 0;
  }
  checkInRange(table);

  check(kids::ScoreFile("NOOSELET.SCO").write(table));
  std::string written = fuzz::readFile("NOOSELET.SCO");
  checkWritten(written, table);

  kids::TopTen again;
  check(kids::ScoreFile("NOOSELET.SCO").read(again) == platform::FileState::opened);
  for (std::size_t i = 0; i < table.size(); ++i) {
    check(again[i].wordsTried == table[i].wordsTried);
    check(again[i].percentage ==
          std::strtod(fuzz::roundedScientific(table[i].percentage).c_str(), nullptr));
    check(again[i].name == table[i].name);
    check(again[i].date == table[i].date);
    check(again[i].time == table[i].time);
  }
  check(kids::ScoreFile("NOOSELET.SCO").write(again));
  check(fuzz::readFile("NOOSELET.SCO") == written);
  return 0;
}
