#include "platform/dos_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bytes_read.hpp"
#include "tests/full_disk.hpp"
#include "tests/temp_directory.hpp"

namespace {

using tests::bytesReadSoFar;
using tests::InTempDirectory;

class DosFile : public InTempDirectory {
 protected:
  static std::vector<std::string> linesOf(const std::string& name, std::size_t maxLength,
                                          std::size_t maxLines = SIZE_MAX) {
    platform::DosTextReader reader;
    EXPECT_TRUE(reader.open(name));
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < maxLines && reader.readLine(line, maxLength)) lines.push_back(line);
    return lines;
  }
};

struct LineCase {
  const char* what;
  std::string bytes;
  std::size_t maxLength;
  std::vector<std::string> lines;
};

TEST_F(DosFile, ReadsLinesAsDosDid) {
  const std::string crossesBuffer = std::string(16383, 'a') + "\r\nB";
  const LineCase cases[] = {
      {"CR LF ends lines", "APPLE\r\nPEAR\r\n", 16, {"APPLE", "PEAR"}},
      {"CR alone ends lines", "A\rB\rC", 16, {"A", "B", "C"}},
      {"a lone LF is a character", "A\nB\r\n", 16, {"A\nB"}},
      {"an empty line at the end", "A\r\n\r\n", 16, {"A", ""}},
      {"CR CR LF", "A\r\r\nB", 16, {"A", "", "B"}},
      {"Ctrl-Z ends the file mid-line",
       "AB\x1A"
       "CD\r\nEF\r\n",
       16,
       {"AB"}},
      {"Ctrl-Z after a line end", "AB\r\n\x1A\r\nCD", 16, {"AB"}},
      {"empty file", "", 16, {}},
      {"cut at the maximum", "ABCDEFGHIJKLMNOPQRST\r\nX", 16, {"ABCDEFGHIJKLMNOP", "X"}},
      {"UTF-8 accents", "Cr\xC3\xA8me\r\n", 16, {"Cr\x8Ame"}},
      {"CP437 accents", "Cr\x8Ame\r\n", 16, {"Cr\x8Ame"}},
      {"decided per line", "Cr\x8Ame\r\nCr\xC3\xA8me", 16, {"Cr\x8Ame", "Cr\x8Ame"}},
      {"outside CP437", "\xE6\x97\xA5x\r\n", 16, {"?x"}},
      {"overlong UTF-8 is CP437", "\xC0\xAF\r\n", 16, {"\xC0\xAF"}},
      {"byte-order mark skipped",
       "\xEF\xBB\xBF"
       "Apple",
       16,
       {"Apple"}},
      {"UTF-8 cut at 16 characters", std::string(20, 'x') + "\xC3\xA8", 16, {std::string(16, 'x')}},
      {"multi-byte cut", "\xC3\xA8\xC3\xA8\xC3\xA8", 2, {"\x8A\x8A"}},
      {"bad bytes after the cut do not count", "ABCD\xFF", 4, {"ABCD"}},
      {"CR LF across the buffer's edge", crossesBuffer, 20000, {std::string(16383, 'a'), "B"}},
  };
  for (const LineCase& c : cases) {
    writeFile("F.TXT", c.bytes);
    EXPECT_EQ(linesOf("F.TXT", c.maxLength), c.lines) << c.what;
  }
}

TEST_F(DosFile, OpensNamesIgnoringCase) {
  std::filesystem::create_directory("Lists");
  writeFile("nooselet.lst", "lower");
  writeFile("Lists/Words.txt", "nested");
  writeFile("A.TXT", "exact");
  writeFile("a.txt", "other");
  writeFile("wORD.txt", "second");
  writeFile("Word.txt", "first");
  EXPECT_EQ(linesOf("NOOSELET.LST", 16), std::vector<std::string>{"lower"});
  EXPECT_EQ(linesOf("LISTS/WORDS.TXT", 16), std::vector<std::string>{"nested"});
  EXPECT_EQ(linesOf(directory() + "/LISTS/WORDS.TXT", 16), std::vector<std::string>{"nested"});
  EXPECT_EQ(linesOf("A.TXT", 16), std::vector<std::string>{"exact"});
  EXPECT_EQ(linesOf("a.txt", 16), std::vector<std::string>{"other"});
  EXPECT_EQ(linesOf("WORD.TXT", 16), std::vector<std::string>{"first"});

  platform::DosTextReader reader;
  EXPECT_TRUE(reader.open("WORDS.TXT", "Lists"));
  EXPECT_FALSE(reader.open("WORDS.TXT", "lists")) << "a directory the program gives is a real path";
  EXPECT_TRUE(reader.open("WORDS.TXT", directory() + "/Lists/"));
  EXPECT_TRUE(reader.open(directory() + "/nooselet.lst", "elsewhere"));
}

TEST_F(DosFile, RefusesWhatIsNotAReadableFile) {
  std::filesystem::create_directory("DIR.LST");
  ASSERT_EQ(mkfifo("PIPE.LST", 0600), 0);
  platform::DosTextReader reader;
  for (const char* name : {"DIR.LST", "PIPE.LST", "MISSING.LST", "", "/"}) {
    EXPECT_FALSE(reader.open(name)) << name;
    std::string line;
    EXPECT_FALSE(reader.readLine(line, 16)) << name;
  }
}

TEST_F(DosFile, SeesNulBytes) {
  writeFile("BIN", std::string("AB\r\nC\0D\r\n", 9));
  platform::DosTextReader reader;
  ASSERT_TRUE(reader.open("BIN"));
  std::string line;
  ASSERT_TRUE(reader.readLine(line, 16));
  EXPECT_FALSE(reader.sawNul());
  ASSERT_TRUE(reader.readLine(line, 1));
  EXPECT_TRUE(reader.sawNul()) << "also in the part of a line that is not kept";
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(DosFile, ReadsNoMoreThanTheLinesAskedFor) {
  {
    std::ofstream out("MANY.LST", std::ios::binary);
    for (int i = 0; i < 600000; ++i) out << "WORD\r\n";
  }
  long before = bytesReadSoFar();
  ASSERT_GE(before, 0);
  EXPECT_EQ(linesOf("MANY.LST", 16, 500).size(), 500u);
  EXPECT_LT(bytesReadSoFar() - before, 64 * 1024) << "of a 3.6 MB file";
}

TEST_F(DosFile, HugeLineCostsNoMemory) {
  {
    std::ofstream out("LONG.LST", std::ios::binary);
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 8; ++i) out << megabyte;
    out << "\r\nNEXT\r\n";
  }
  long before = peakKilobytes();
  EXPECT_EQ(linesOf("LONG.LST", 16), (std::vector<std::string>{std::string(16, 'x'), "NEXT"}));
  EXPECT_LT(peakKilobytes() - before, 2048) << "peak growth in KB reading an 8 MB line";
}

TEST_F(DosFile, ReplacesFilesAsUtf8WithCrLf) {
  const std::vector<std::string> lines = {"Cr\x8Ame", "", "X"};
  ASSERT_TRUE(platform::replaceDosFile("NEW.SCO", lines));
  EXPECT_EQ(readFile("NEW.SCO"), "Cr\xC3\xA8me\r\n\r\nX\r\n");

  writeFile("old.sco", "old");
  chmod("old.sco", 0640);
  ASSERT_TRUE(platform::replaceDosFile("OLD.SCO", lines));
  EXPECT_EQ(readFile("old.sco"), "Cr\xC3\xA8me\r\n\r\nX\r\n");
  EXPECT_FALSE(std::filesystem::exists("OLD.SCO")) << "the existing spelling is kept";
  EXPECT_EQ(std::filesystem::status("old.sco").permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
}

TEST_F(DosFile, FailedReplaceLeavesTheOldFileWhole) {
  writeFile("KEEP.SCO", "old table\r\n");
  const std::vector<std::string> lines(50, std::string(16, 'n'));

  bool replaced = true;
  {
    tests::FullDisk full;
    replaced = platform::replaceDosFile("KEEP.SCO", lines);
  }
  EXPECT_FALSE(replaced);
  EXPECT_EQ(readFile("KEEP.SCO"), "old table\r\n");

  std::filesystem::create_directory("DIR.SCO");
  EXPECT_FALSE(platform::replaceDosFile("DIR.SCO", lines));
  EXPECT_FALSE(platform::replaceDosFile("NO/SUCH.SCO", lines));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2)
      << "no temporary file is left behind";
}

}  // namespace
