/*
 * Tests loading the word list the way start-up does, and checking a file before a page keeps it.
 * Each test runs in a temporary directory with fresh records and an empty list. load builds a new
 * headless machine with the given command line and runs loadWordList inside it. It returns -1 if
 * the load returned and the program went on, and the exit code if the program stopped. The cases
 * cover how lines are read, where the file is looked for, how little of a huge file is read, the
 * notes and line runs that checkWordList reports, and the screen, sound and wait shown when the
 * program refuses to start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/word_list.hpp"
#include "kids/word_list_check.hpp"
#include "kids/word_list_file.hpp"
#include "kit/state.hpp"
#include "platform/dos_file.hpp"
#include "platform/headless/headless_pc.hpp"
#include "tests/bytes_read.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/temp_directory.hpp"

namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;
// Global so that the static loadedWords can read it; SetUp clears it before each test.
kids::WordList wordList;

using platform::headless::HeadlessOptions;
using platform::headless::HeadlessPc;

class WordListFile : public tests::InTempDirectory {
 protected:
  void SetUp() override {
    InTempDirectory::SetUp();
    // Runs after the temporary directory is set up, so no test sees records or words left by an
    // earlier one.
    resetProgram({kids::kEdition, false, false}, records, wordList);
  }

  // Loads as start-up does, with the given command line; returns the exit code, or -1 when
  // the program went on.
  int load(std::vector<std::string> args) {
    // A new machine for each load, so its command line is exactly the one given; emplace destroys
    // the previous machine.
    machine.emplace(HeadlessOptions{.args = std::move(args)});
    bool wentOn = false;
    // wentOn is set only when loadWordList returns; if the program exits inside it, run yields the
    // exit code and the flag stays false.
    int code = machine->run([&] {
      kids::loadWordList(wordList);
      wentOn = true;
    });
    return wentOn ? -1 : code;
  }

  // Also checks that every loaded entry starts with no used mark.
  static std::vector<std::string> loadedWords() {
    std::vector<std::string> words;
    for (int entry = 1; entry <= wordList.wordsLoaded; ++entry) {
      words.push_back(wordList.words[entry]);
      EXPECT_EQ(wordList.usedMark[entry], 0);
    }
    return words;
  }

  std::optional<HeadlessPc> machine;
};

// Builds "w1\r\n", "w2\r\n" and so on, each followed by blankBetween; with "\r\n  \r\n", 600 words
// take 1800 lines.
std::string numberedLines(int count, const char* blankBetween = "") {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += 'w';
    text += std::to_string(i);
    text += "\r\n";
    text += blankBetween;
  }
  return text;
}

struct LoadCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> words;
};

TEST_F(WordListFile, LoadsWordsAsTheDosFileHoldsThem) {
  std::vector<std::string> first500;
  for (int i = 1; i <= 500; ++i) {
    first500.emplace_back("W");
    first500.back() += std::to_string(i);
  }
  // Worked cases: "cut at 16" keeps 16 of 20 letters. "A NUL past the kept part" has its NUL at
  // the 24th byte, past the 16 kept, and the line is still skipped. In "16 blanks", the kept part
  // holds no letter. The two-byte UTF-8 letter and the single byte 0x8A load as the same word.
  // Blank lines don't count toward the 500 words.
  const LoadCase cases[] = {
      {"upper-cased", "apple\r\nAPPLE\r\nMiXed\r\n", {"APPLE", "APPLE", "MIXED"}},
      {"CR LF", "cat\r\ndog\r\n", {"CAT", "DOG"}},
      {"LF", "cat\ndog\n", {"CAT", "DOG"}},
      {"CR alone", "cat\rdog", {"CAT", "DOG"}},
      {"mixed line ends", "cat\r\ndog\nemu\rgnu\n\r\nyak", {"CAT", "DOG", "EMU", "GNU", "YAK"}},
      {"NUL lines skipped", std::string("cat\r\nd\0g\r\n\0\0\nemu\r\n", 18), {"CAT", "EMU"}},
      {"a NUL past the kept part",
       "cat" + std::string(20, 'x') + std::string(1, '\0') + "\nemu",
       {"EMU"}},
      {"nothing trimmed", "  cat  \r\n", {"  CAT  "}},
      {"letterless lines skipped", "one\r\n\r\n   \r\n123\r\n-\r\nx1\r\n", {"ONE", "X1"}},
      {"Ctrl-Z ends the list",
       "ab\x1A"
       "cd\r\nef\r\n",
       {"AB"}},
      {"cut at 16", "abcdefghijklmnopqrst\r\n", {"ABCDEFGHIJKLMNOP"}},
      {"a word beyond 16 blanks is gone", std::string(16, ' ') + "apple\r\nb\r\n", {"B"}},
      {"UTF-8", "Cr\xC3\xA8me\r\n", {"CR\x8AME"}},
      {"CP437", "Cr\x8Ame\r\n", {"CR\x8AME"}},
      {"500 of 501", numberedLines(501), first500},
      {"500 kept words count", numberedLines(600, "\r\n  \r\n"), first500},
  };
  for (const LoadCase& c : cases) {
    // Each case replaces the default list, which is what load with no arguments reads.
    writeFile("NOOSELET.LST", c.bytes);
    EXPECT_EQ(load({}), -1) << c.what;
    EXPECT_EQ(loadedWords(), c.words) << c.what;
  }
}

TEST_F(WordListFile, NamesTheListOnTheCommandLine) {
  writeFile("mylist.txt", "first\r\n");
  writeFile("NOOSELET.LST", "other\r\n");
  // Only the first argument names the list; the stored name comes out upper-cased.
  EXPECT_EQ(load({"mylist.txt", "ignored"}), -1);
  EXPECT_EQ(loadedWords(), std::vector<std::string>{"FIRST"});
  EXPECT_EQ(wordList.fileName, "MYLIST.TXT");
}

TEST_F(WordListFile, LooksBesideTheProgramAfterTheCurrentDirectory) {
  // The process id keeps the name from clashing with other runs in the shared program directory.
  const std::string name = "BESIDE-" + std::to_string(getpid()) + ".LST";
  const std::string beside = platform::programDirectory() + name;
  writeFile(beside, "beside\r\n");
  EXPECT_EQ(load({name}), -1);
  EXPECT_EQ(loadedWords(), std::vector<std::string>{"BESIDE"});
  // Once a file of the same name sits in the current directory, it wins over the one beside the
  // program.
  writeFile(name, "here\r\n");
  EXPECT_EQ(load({name}), -1);
  EXPECT_EQ(loadedWords(), std::vector<std::string>{"HERE"});
  // The program directory lies outside the temporary one, so the file is removed by hand.
  std::filesystem::remove(beside);
}

TEST_F(WordListFile, HugeListsLoadTheirFirstWordsReadingLittle) {
  {
    std::ofstream out("LONG.LST", std::ios::binary);
    // A single 3 MiB line starting "apple" keeps only its first 16 characters, "APPLE" and eleven
    // X, and the "pear" line after it still loads.
    out << "apple";
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 3; ++i) out << megabyte;
    out << "\r\npear\r\n";
  }
  EXPECT_EQ(load({"long.lst"}), -1);
  EXPECT_EQ(loadedWords(), (std::vector<std::string>{"APPLEXXXXXXXXXXX", "PEAR"}));

  {
    std::ofstream out("MANY.LST", std::ios::binary);
    // There are 600000 six-byte lines (3.6 MB). Loading stops at 500 words, so it must read under
    // 64 KiB, as measured by the byte counter.
    for (int i = 0; i < 600000; ++i) out << "word\r\n";
  }
  long before = tests::bytesReadSoFar();
  EXPECT_EQ(load({"many.lst"}), -1);
  EXPECT_EQ(wordList.wordsLoaded, 500);
  EXPECT_LT(tests::bytesReadSoFar() - before, 64 * 1024) << "of a 3.6 MB list";
}

struct CheckCase {
  const char* what;
  std::string bytes;
  bool taken;
  const char* note;
};

// The check a page makes before it keeps a file reads it by the game's own rules, to its end:
// what it takes, the game plays.
TEST_F(WordListFile, ChecksAFileAsTheGameReadsItBeforeItIsNamed) {
  // Built with an explicit length, so its embedded NUL bytes stay in the string.
  const char kPng[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0";
  const char* const kNoWord =
      "holds no word (each line must hold one word, spelled with the letters A to Z)";
  const CheckCase cases[] = {
      {"two words", "zebra\r\nyak\r\n", true, "holds 2 words"},
      {"one word among blanks", "\r\n  \r\nemu\n123\n", true, "holds 1 word"},
      {"Ctrl-Z ends it",
       "ab\x1A"
       "cd\r\nef\r\n",
       true, "holds 1 word"},
      {"more than are played", numberedLines(600, "\r\n  \r\n"), true,
       "holds 600 words, of which the first 500 are played"},
      {"empty", "", false, kNoWord},
      {"blank lines and digits", "\r\n   \r\n1234\r\n", false, kNoWord},
      {"a NUL among words", std::string("cat\r\nd\0g\r\nemu\r\n", 15), false, "is not a text file"},
      {"a picture", std::string(kPng, sizeof kPng - 1), false, "is not a text file"},
  };
  // Each file the check takes is also loaded, so the check and the load are held to the same
  // rules.
  for (const CheckCase& c : cases) {
    writeFile("OWN.LST", c.bytes);
    const kids::WordListCheck check = kids::checkWordList("OWN.LST");
    EXPECT_EQ(check.taken, c.taken) << c.what;
    EXPECT_EQ(check.note, c.note) << c.what;
    if (c.taken) {
      EXPECT_EQ(load({"own.lst"}), -1) << c.what;
    }
  }
  // The last case taken held 600 words, and only 500 of them were loaded.
  EXPECT_EQ(loadedWords().size(), 500U);
  EXPECT_EQ(kids::checkWordList("MISSING.LST").note, "cannot be read");
}

struct NotedCase {
  const char* what;
  std::string bytes;
  std::vector<kids::NotedLines> lines;
};

// The lines the game skips or cuts are told as the game reads them: a word of 16 characters is
// whole however many bytes it takes, and every line after the 500th word is past it.
TEST_F(WordListFile, TellsTheLinesTheGameSkipsOrCuts) {
  using enum kids::LineNote;
  const NotedCase cases[] = {
      {"16 and 17 letters", "abcdefghijklmnop\r\nabcdefghijklmnopq\r\nxyz\r\n", {{2, 2, tooLong}}},
      {"16 letters in 19 bytes, then 17",
       "cr\xC3\xA8mecr\xC3\xA8mecr\xC3\xA8mex\r\ncr\xC3\xA8mecr\xC3\xA8mecr\xC3\xA8mexy\r\n",
       {{2, 2, tooLong}}},
      {"blank and wordless runs apart",
       "\r\n \t\r\n--\r\n1\r\ncat\r\n\r\n",
       {{1, 2, blank}, {3, 4, noLetters}, {6, 6, blank}}},
      {"past the 500th word",
       "\r\n" + numberedLines(501) + "\r\n",
       {{1, 1, blank}, {502, 503, pastTheLast}}},
  };
  for (const NotedCase& c : cases) {
    writeFile("OWN.LST", c.bytes);
    const kids::WordListCheck check = kids::checkWordList("OWN.LST");
    EXPECT_EQ(check.lines, c.lines) << c.what;
  }
}

// The '%' takes the shown name; the rows appear on screen rows 2 to 10, with a blank row between
// each.
const char* const kMissingRows[] = {
    "Program unable to locate %",
    "This is the default dictionary for the program",
    "NOOSELET.EXE and % must be in the same",
    "directory and run from that directory",
    "PROGRAM ABORTED",
};
const char* const kWordlessRows[] = {
    "Program found no words in %",
    "This is the default dictionary for the program",
    "Each line of % must hold one word",
    "spelled with the letters A to Z",
    "PROGRAM ABORTED",
};

std::string withName(std::string row, const std::string& name) {
  // Only the first '%' is replaced; each row holds at most one.
  std::size_t at = row.find('%');
  if (at != std::string::npos) row.replace(at, 1, name);
  return row;
}

std::string trimmed(std::string row) {
  // For a row of only spaces, npos + 1 wraps to 0 and the whole row is erased.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

struct RefusalCase {
  const char* what;
  std::vector<std::string> args;
  const char* const* rows;
  std::string shownName;  // UTF-8
};

TEST_F(WordListFile, RefusesToStartWithoutWords) {
  // A directory named like a list is reported as missing.
  std::filesystem::create_directory("DIR.LST");
  writeFile("EMPTY.LST", "");
  writeFile("BLANKS.LST", "\r\n   \r\n1234\r\n");
  std::string binary;
  // 1024 bytes cycling through 0..255, so NUL bytes appear throughout.
  for (int i = 0; i < 1024; ++i) binary += static_cast<char>(i % 256);
  writeFile("BINARY.LST", binary);
  // The last case's path passes through this directory and back out with "..".
  std::filesystem::create_directory(std::string(40, 'z'));
  // Every line holds a NUL, including the one with APPLE, so no word is kept.
  writeFile("ZEROS.LST", std::string(100000, '\0') + std::string("\nAPPLE\0\r\n\0", 10));
  // Long names keep their last 39 characters behind "...": 30 D and "/LIST.LST" make 39, as do 26
  // Z and "/../ZEROS.LST".
  const RefusalCase cases[] = {
      {"missing default", {}, kMissingRows, "NOOSELET.LST"},
      {"missing named", {"mylist.txt"}, kMissingRows, "MYLIST.TXT"},
      {"a directory", {"dir.lst"}, kMissingRows, "DIR.LST"},
      {"a UTF-8 name", {"cr\xC3\xA8me.lst"}, kMissingRows, "CRèME.LST"},
      {"an empty file", {"empty.lst"}, kWordlessRows, "EMPTY.LST"},
      {"no letters", {"blanks.lst"}, kWordlessRows, "BLANKS.LST"},
      {"a binary file", {"binary.lst"}, kWordlessRows, "BINARY.LST"},
      {"nothing but NUL lines", {"zeros.lst"}, kWordlessRows, "ZEROS.LST"},
      {"a long name keeps its end",
       {std::string(60, 'd') + "/list.lst"},
       kMissingRows,
       "..." + std::string(30, 'D') + "/LIST.LST"},
      {"a long name of a list without words",
       {directory() + "/" + std::string(40, 'z') + "/../zeros.lst"},
       kWordlessRows,
       "..." + std::string(26, 'Z') + "/../ZEROS.LST"},
  };
  for (const RefusalCase& c : cases) {
    // A refusal ends the program with exit code 1.
    EXPECT_EQ(load(c.args), 1) << c.what;
    for (int i = 0; i < 5; ++i) {
      // Message rows are the even rows 2 to 10; the odd rows 3 to 11 between them stay blank.
      EXPECT_EQ(trimmed(machine->row(2 * i + 2)), withName(c.rows[i], c.shownName)) << c.what;
      EXPECT_EQ(trimmed(machine->row(2 * i + 3)), "") << c.what;
    }
  }
}

TEST_F(WordListFile, RefusalBuzzesAndWaitsInStartUpColours) {
  // Mode 3 with start attribute 0x1E; the refusal is expected to keep that attribute at column 1,
  // row 2.
  machine.emplace(HeadlessOptions{.videoMode = 3, .startAttribute = 0x1E});
  kit::state.session.soundOn = true;
  EXPECT_EQ(machine->run([] { kids::loadWordList(wordList); }), 1);
  using Tone = platform::headless::Tone;
  // The kids' buzz lasts 100 clock units, so the other 4000 of the 4100 are the wait.
  EXPECT_EQ(machine->tones(), (std::vector<Tone>{{0, 50}, {100, 0}}));
  EXPECT_EQ(machine->clock(), 4100);
  EXPECT_EQ(machine->attrAt(1, 2), 0x1E);
  // The cursor is left on row 11, the blank row below the last message.
  EXPECT_EQ(platform::pc.screen.cursorRow, 11);
}

}  // namespace
