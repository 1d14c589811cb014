/*
 * Tests DosTextReader, which opens a text file by name and hands back one line at a time, cut to a
 * given length. ReadsLinesAsDosDid tabulates line ends, Ctrl-Z, encoding and cutting; the other
 * tests check case-insensitive name lookup, how open tells a missing file from an unreadable one,
 * NUL reporting, and that reading stops early and keeps memory bounded. The fixture works in a
 * temporary directory, and linesOf reads until readLine fails or maxLines lines are gathered.
 */
#include "platform/dos_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bytes_read.hpp"
#include "tests/temp_directory.hpp"

namespace {

using tests::bytesReadSoFar;
using tests::InTempDirectory;

class DosFile : public InTempDirectory {
 protected:
  static std::vector<std::string> linesOf(const std::string& name, std::size_t maxLength,
                                          std::size_t maxLines = SIZE_MAX) {
    platform::DosTextReader reader;
    EXPECT_EQ(reader.open(name), platform::FileState::opened);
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
  // CR at offset 16383 and LF at 16384 put the pair across the buffer's edge, and it must still
  // end one line.
  const std::string crossesBuffer = std::string(16383, 'a') + "\r\nB";
  // Here the lone LF is the first byte past that edge.
  const std::string lfCrossesBuffer = std::string(16384, 'a') + "\nB";
  // As these rows show, a final line end adds no empty line; Ctrl-Z ends the file even mid-line;
  // each line on its own is converted from UTF-8 to CP437 when it is valid UTF-8 and kept raw
  // otherwise, with '?' for characters CP437 lacks; a leading byte-order mark is dropped; the
  // maximum counts characters, and bytes past the cut do not decide the encoding.
  const LineCase cases[] = {
      {"CR LF ends lines", "APPLE\r\nPEAR\r\n", 16, {"APPLE", "PEAR"}},
      {"CR alone ends lines", "A\rB\rC", 16, {"A", "B", "C"}},
      {"a lone LF ends lines", "A\nB\n", 16, {"A", "B"}},
      {"LF LF", "A\n\nB", 16, {"A", "", "B"}},
      {"mixed line ends", "A\r\nB\nC\rD\n\rE", 16, {"A", "B", "C", "D", "", "E"}},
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
      {"LF at the buffer's edge", lfCrossesBuffer, 20000, {std::string(16384, 'a'), "B"}},
  };
  for (const LineCase& c : cases) {
    // The same file is rewritten for every case.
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
  // An exact-case name is preferred over its case variant.
  EXPECT_EQ(linesOf("a.txt", 16), std::vector<std::string>{"other"});
  // With two case variants and no exact match, the test expects the contents written to Word.txt.
  EXPECT_EQ(linesOf("WORD.TXT", 16), std::vector<std::string>{"first"});

  using platform::FileState;
  platform::DosTextReader reader;
  EXPECT_EQ(reader.open("WORDS.TXT", "Lists"), FileState::opened);
  // The directory argument is matched exactly, not ignoring case.
  EXPECT_EQ(reader.open("WORDS.TXT", "lists"), FileState::missing)
      << "a directory the program gives is a real path";
  EXPECT_EQ(reader.open("WORDS.TXT", directory() + "/Lists/"), FileState::opened);
  // An absolute name ignores the directory given.
  EXPECT_EQ(reader.open(directory() + "/nooselet.lst", "elsewhere"), FileState::opened);
}

TEST_F(DosFile, TellsAMissingFileFromOneThatCannotBeRead) {
  using platform::FileState;
  std::filesystem::create_directory("DIR.LST");
  ASSERT_EQ(mkfifo("PIPE.LST", 0600), 0);
  std::filesystem::create_symlink("LOOP.LST", "LOOP.LST");
  std::filesystem::create_symlink("GONE.LST", "DANGLING.LST");
  writeFile("WORDS.LST", "A\r\n");
  const struct {
    const char* name;
    FileState state;
  } cases[] = {
      {"DIR.LST", FileState::unreadable},   {"PIPE.LST", FileState::unreadable},
      {"LOOP.LST", FileState::unreadable},  {"/", FileState::unreadable},
      {"MISSING.LST", FileState::missing},  {"", FileState::missing},
      {"DANGLING.LST", FileState::missing}, {"NO/WORDS.LST", FileState::missing},
      {"WORDS.LST/X", FileState::missing},
  };
  platform::DosTextReader reader;
  for (const auto& c : cases) {
    EXPECT_EQ(reader.open(c.name), c.state) << c.name;
    std::string line;
    // After any failed open, readLine gives nothing.
    EXPECT_FALSE(reader.readLine(line, 16)) << c.name;
  }
}

TEST_F(DosFile, TooManyOpenFilesIsNoMissingFile) {
  writeFile("WORDS.LST", "A\r\n");
  platform::DosTextReader reader;
  rlimit saved{};
  getrlimit(RLIMIT_NOFILE, &saved);
  rlimit none = saved;
  none.rlim_cur = 0;
  // With no file descriptors allowed every open fails; the limit is restored before the check so a
  // failure cannot leave it in place.
  setrlimit(RLIMIT_NOFILE, &none);
  platform::FileState tooManyFiles = reader.open("WORDS.LST");
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(tooManyFiles, platform::FileState::unreadable);
}

TEST_F(DosFile, NoReadPermissionIsNoMissingFile) {
  // The superuser reads regardless of mode.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads a file without read permission";
  writeFile("WORDS.LST", "A\r\n");
  chmod("WORDS.LST", 0200);
  platform::DosTextReader reader;
  EXPECT_EQ(reader.open("WORDS.LST"), platform::FileState::unreadable);
}

TEST_F(DosFile, SeesNulBytesLineByLine) {
  // The length is given because the literal holds a NUL, at which a plain char pointer would stop.
  writeFile("BIN", std::string("AB\r\nC\0D\nEF\n", 12));
  platform::DosTextReader reader;
  ASSERT_EQ(reader.open("BIN"), platform::FileState::opened);
  std::string line;
  ASSERT_TRUE(reader.readLine(line, 16));
  EXPECT_FALSE(reader.lineHeldNul());
  // A maximum of 1 keeps only "C", yet the NUL in the dropped part is still reported.
  ASSERT_TRUE(reader.readLine(line, 1));
  EXPECT_TRUE(reader.lineHeldNul()) << "also in the part of a line that is not kept";
  ASSERT_TRUE(reader.readLine(line, 16));
  EXPECT_FALSE(reader.lineHeldNul());
  EXPECT_EQ(line, "EF");
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the process's peak resident size, in kilobytes on Linux.
  return usage.ru_maxrss;
}

TEST_F(DosFile, ReadsNoMoreThanTheLinesAskedFor) {
  {
    std::ofstream out("MANY.LST", std::ios::binary);
    // 600000 lines of 6 bytes make 3.6 MB.
    for (int i = 0; i < 600000; ++i) out << "WORD\r\n";
  }
  long before = bytesReadSoFar();
  ASSERT_GE(before, 0);
  EXPECT_EQ(linesOf("MANY.LST", 16, 500).size(), 500u);
  // The 500 lines are 3000 bytes; under 64 KiB must be read.
  EXPECT_LT(bytesReadSoFar() - before, 64 * 1024) << "of a 3.6 MB file";
}

TEST_F(DosFile, HugeLineCostsNoMemory) {
  {
    std::ofstream out("LONG.LST", std::ios::binary);
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 3; ++i) out << megabyte;
    out << "\r\nNEXT\r\n";
  }
  long before = peakKilobytes();
  EXPECT_EQ(linesOf("LONG.LST", 16), (std::vector<std::string>{std::string(16, 'x'), "NEXT"}));
  // The 3 MB line is cut to 16 characters while the peak grows by under 2 MB.
  EXPECT_LT(peakKilobytes() - before, 2048) << "peak growth in KB reading a 3 MB line";
}

TEST_F(DosFile, ReadsNoFurtherThanItsLimit) {
  constexpr std::size_t kLimit = platform::DosTextReader::kMaxBytes;
  {
    std::ofstream out("ZEROS.LST", std::ios::binary);
    out << "A\r\n";
  }
  // resize_file pads with zero bytes to four times kMaxBytes; the zeros read as a second line cut
  // to 16 NULs.
  std::filesystem::resize_file("ZEROS.LST", 4 * kLimit);
  long before = bytesReadSoFar();
  EXPECT_EQ(linesOf("ZEROS.LST", 16), (std::vector<std::string>{"A", std::string(16, '\0')}));
  // Reading stops within kMaxBytes plus 64 KiB of a file four times that size.
  EXPECT_LT(bytesReadSoFar() - before, static_cast<long>(kLimit + 64 * 1024));
}

}  // namespace
