/*
 * Exercises the Top Ten screen and its score file: a fresh table, a qualifying turn, the spoken
 * form, failures to read or save, and links, folders and permissions. It also covers two processes
 * saving at once, Escape before the screen, Erase Top Ten and malformed files. TopTenScreen runs
 * each test in a fresh temporary directory with a headless machine whose local time is fixed, so
 * every record written carries the date and time record() builds. playedTurn sets the shared
 * records, then show() types a key, runs showTopTen and copies turnEntered back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kids/close_game.hpp"
#include "kids/edition.hpp"
#include "kids/erase_top_ten.hpp"
#include "kids/records.hpp"
#include "kids/score_file.hpp"
#include "kids/spoken_top_ten.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_list.hpp"
#include "kit/colours.hpp"
#include "kit/state.hpp"
#include "platform/announcer.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/kept_file.hpp"
#include "tests/full_disk.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/temp_directory.hpp"

namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;
kids::WordList wordList;

using platform::headless::HeadlessOptions;
using platform::headless::HeadlessPc;

constexpr platform::Attr kBlueBackground = 0x10;

// One record is five CRLF-ended lines, in the order words tried, percentage, name, date and time,
// as the score file holds them.
std::string record(const std::string& words, const std::string& percent, const std::string& name) {
  return words + "\r\n" + percent + "\r\n" + name + "\r\n12-09-1993\r\n03:45 pm\r\n";
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Ten empty places as a freshly written file holds them. kFreshRow is how one such place is drawn,
// with the name padded with dots to 16 columns.
const std::string kFreshFile = repeated(record("0", "0", "No One"), 10);
const std::string kFreshRow = "  0 words with   0% is No One.......... on 12-09-1993 at 03:45 pm";

// Erase Top Ten as the menu's F runs it.
void eraseTopTen() {
  kids::eraseTopTen(records.scoreFilePath);
}

class TopTenScreen : public tests::InTempDirectory {
 protected:
  void SetUp() override {
    InTempDirectory::SetUp();
    resetProgram({kids::kEdition, false}, records, wordList);
    platform::setBackground(kit::colour::blue);
  }

  // Sets the shared records as a finished turn leaves them. checkAndShow makes the next show()
  // test whether the turn qualifies before drawing.
  void playedTurn(const char* name, int words, int missed) {
    records.playerName = name;
    records.tally = {words, missed};
    mode = kids::TopTenMode::checkAndShow;
  }

  // The 'x' typed first answers the wait for any key at the end, so the run can finish and return
  // 0. turnEntered is copied only when true, so an earlier true survives until something resets
  // it.
  int show() {
    machine.type("x");
    return machine.run([this] {
      if (kids::showTopTen(mode, records).turnEntered) {
        records.turnEntered = true;
      }
    });
  }

  // The table's row, as it stands from column 8 with its 65 characters.
  std::string tableRow(int place) const { return machine.text(8, 5 + place, 65); }

  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased and the result is empty.
  static std::string trimmed(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
  }

  int foregroundAt(int column, int row) const {
    return platform::foregroundOf(machine.attrAt(column, row));
  }

  kids::TopTenMode mode = kids::TopTenMode::checkAndShow;
  HeadlessPc machine{HeadlessOptions{.localTime = {1993, 12, 9, 15, 45}}};
};

TEST_F(TopTenScreen, FirstTopTenEverWritesAFreshFileAndShowsIt) {
  // With no file yet, showOnly writes kFreshFile under the upper-case name and draws it. Each row
  // starts 7 columns in, row 17 stays blank because nothing failed, and lastKey holds the 'x' that
  // closed the screen.
  mode = kids::TopTenMode::showOnly;
  EXPECT_EQ(show(), 0);
  EXPECT_EQ(readFile("NOOSELET.SCO"), kFreshFile);
  EXPECT_EQ(machine.text(27, 2, 16), "Nooselet Top Ten");
  EXPECT_EQ(foregroundAt(27, 2), kit::colour::white);
  EXPECT_EQ(foregroundAt(36, 2), kit::colour::yellow);
  for (int place = 1; place <= 10; ++place) {
    EXPECT_EQ(trimmed(machine.row(5 + place)), "       " + kFreshRow) << place;
  }
  EXPECT_EQ(foregroundAt(31, 6), kit::colour::white) << "an empty place's name";
  EXPECT_EQ(machine.text(24, 19, 32), "Press <ANY KEY> for Options Menu");
  EXPECT_EQ(trimmed(machine.row(17)), "");
  EXPECT_EQ(kit::state.session.lastKey, 'x');
}

TEST_F(TopTenScreen, AQualifyingTurnIsWrittenIntoTheFile) {
  // The existing file has a lower-case name, and it is rewritten under that name with no
  // upper-case file appearing. 12 tried with 3 missed is 9/12 = 75%, which is saved in the
  // 17-character scientific form.
  writeFile("nooselet.sco", kFreshFile);
  playedTurn("Sue", 12, 3);
  EXPECT_EQ(show(), 0);
  EXPECT_TRUE(records.turnEntered);
  EXPECT_EQ(readFile("nooselet.sco"), record("12", " 7.5000000000E+01", "Sue") +
                                          repeated(record("0", " 0.0000000000E+00", "No One"), 9));
  EXPECT_FALSE(std::filesystem::exists("NOOSELET.SCO"));
  EXPECT_EQ(tableRow(1), " 12 words with  75% is Sue............. on 12-09-1993 at 03:45 pm");
  // The new name is drawn in yellow in columns 31 to 33, while the columns on either side stay
  // white.
  EXPECT_EQ(foregroundAt(30, 6), kit::colour::white);
  EXPECT_EQ(foregroundAt(31, 6), kit::colour::yellow);
  EXPECT_EQ(foregroundAt(33, 6), kit::colour::yellow);
  EXPECT_EQ(foregroundAt(34, 6), kit::colour::white);
  EXPECT_EQ(tableRow(2), kFreshRow);
}

// Each place with its rank, without the blanks and dots; the empty places once.
TEST_F(TopTenScreen, AScreenReaderHearsThePlacesAsTheyWouldBeSaid) {
  writeFile("nooselet.sco", kFreshFile);
  playedTurn("Sue", 12, 3);
  EXPECT_EQ(show(), 0);
  // Lines are joined with newlines, the screen's dots, padding and angle brackets are dropped, and
  // the empty places are said once as a range.
  EXPECT_EQ(platform::screenText(platform::pc.screen),
            "Nooselet Top Ten\n"
            "1. Sue, 12 words, 75 percent, 12-09-1993 03:45 pm\n"
            "places 2 to 10 empty\n"
            "Press ANY KEY for Options Menu");
}

// Runs of empty places merge into one line, while a single empty place is said alone. 87.5% is
// said as 88, and one word is said in the singular. holed copies the first record into place 3 and
// empties place 2.
TEST(SpokenTopTen, PlacesHeldAndRunsOfEmptyOnes) {
  const kids::TopTenRecord none{0, 0, "No One", "12-09-1993", "03:45 pm"};
  const kids::TopTenRecord zoe{7, 87.5, "Zoe", "12-14-2026", "11:19 pm"};
  const kids::TopTenRecord bo{1, 100, "Bo", "12-15-2026", "09:02 am"};
  kids::TopTen empty;
  empty.fill(none);
  kids::TopTen two = empty;
  two[0] = zoe;
  two[1] = bo;
  kids::TopTen holed = two;
  holed[2] = zoe;
  holed[1] = none;
  struct Case {
    kids::TopTen table;
    std::string said;
  };
  const Case cases[] = {
      {empty, "places 1 to 10 empty"},
      {two,
       "1. Zoe, 7 words, 88 percent, 12-14-2026 11:19 pm\n"
       "2. Bo, 1 word, 100 percent, 12-15-2026 09:02 am\n"
       "places 3 to 10 empty"},
      {holed,
       "1. Zoe, 7 words, 88 percent, 12-14-2026 11:19 pm\n"
       "place 2 empty\n"
       "3. Zoe, 7 words, 88 percent, 12-14-2026 11:19 pm\n"
       "places 4 to 10 empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(kids::spokenTopTen(c.table), c.said);
}

TEST_F(TopTenScreen, ATurnThatDoesNotQualifyChangesNothing) {
  // 3 tried with 2 missed is about 33%, not above 49, so the file and the table stay as they were.
  writeFile("NOOSELET.SCO", kFreshFile);
  playedTurn("Sue", 3, 2);
  EXPECT_EQ(show(), 0);
  EXPECT_FALSE(records.turnEntered);
  EXPECT_EQ(readFile("NOOSELET.SCO"), kFreshFile);
  EXPECT_EQ(tableRow(1), kFreshRow);
}

TEST_F(TopTenScreen, AScoreThatCannotBeSavedIsNotEntered) {
  writeFile("NOOSELET.SCO", kFreshFile);
  playedTurn("Sue", 12, 3);
  {
    tests::FullDisk full;
    EXPECT_EQ(show(), 0);
  }
  EXPECT_FALSE(records.turnEntered);
  EXPECT_EQ(readFile("NOOSELET.SCO"), kFreshFile);
  // The directory holds only the score file, so the failed save leaves nothing else behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
  EXPECT_EQ(tableRow(1), kFreshRow) << "the table as it stays";
  EXPECT_EQ(trimmed(machine.row(17)), "                         Your score could not be saved");
  EXPECT_EQ(foregroundAt(26, 17), kit::colour::lightRed);
}

// The two trouble lines as trimmed from row 17, each beginning at column 26.
const std::string kUnreadable = "                         The scores could not be read";
const std::string kUnsaved = "                         Your score could not be saved";

// One place for the score file: setUp builds it in the test's directory, file names what to read
// back afterwards (empty when nothing should exist), and entered says whether the turn gets in.
struct PlaceCase {
  const char* what;
  std::function<void(const std::string& directory)> setUp;
  std::string file;      // where the table is, or is not, written
  std::string troubled;  // the line below the table
  bool entered;
};

// Where the score file is something else than a plain file of this user's: the turn goes into the
// file a link names, and a file that cannot be read or written stays exactly as it was.
class ScoreFilePlaces : public TopTenScreen {
 protected:
  void check(const PlaceCase& c) {
    SCOPED_TRACE(c.what);
    // Permissions are opened first so that folders left read-only by an earlier case can be
    // emptied and removed.
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      chmod(entry.path().c_str(), 0700);
      std::filesystem::remove_all(entry.path());
    }
    // Reset because show() only ever sets turnEntered, never clears it.
    records.turnEntered = false;
    c.setUp(directory());
    playedTurn("Sue", 12, 3);
    EXPECT_EQ(show(), 0);
    EXPECT_EQ(records.turnEntered, c.entered);
    EXPECT_EQ(trimmed(machine.row(17)), c.troubled);
    // When the file cannot be read, no table is drawn at all. Otherwise the first place shows
    // either the new turn or an empty place.
    if (c.troubled == kUnreadable) {
      EXPECT_EQ(trimmed(machine.row(6)), "") << "no table is made up";
    } else {
      EXPECT_EQ(tableRow(1).substr(0, 7), c.entered ? " 12 wor" : "  0 wor");
    }
    if (!c.file.empty()) {
      // Permission is restored so the test can read a write-only or read-only file. The file then
      // either starts with the new record or is still the fresh table.
      chmod(c.file.c_str(), 0600);
      EXPECT_EQ(readFile(c.file).starts_with("12\r\n"), c.entered);
      EXPECT_EQ(readFile(c.file) == kFreshFile, !c.entered);
    }
  }
};

// Links, relative or absolute, are followed, and the file they name is updated. A folder, or a
// link to itself, cannot be read. A read-only file is read and shown, but the turn is not saved.
TEST_F(ScoreFilePlaces, LinksFoldersAndReadOnlyFiles) {
  const PlaceCase cases[] = {
      {"a relative link",
       [](const std::string&) {
         std::filesystem::create_directory("keep");
         writeFile("keep/top.ten", kFreshFile);
         std::filesystem::create_symlink("keep/top.ten", "NOOSELET.SCO");
       },
       "keep/top.ten", "", true},
      {"an absolute link",
       [](const std::string& directory) {
         writeFile("top.ten", kFreshFile);
         std::filesystem::create_symlink(directory + "/top.ten", "NOOSELET.SCO");
       },
       "top.ten", "", true},
      {"a folder in its place",
       [](const std::string&) { std::filesystem::create_directory("NOOSELET.SCO"); }, "",
       kUnreadable, false},
      {"a loop of links",
       [](const std::string&) { std::filesystem::create_symlink("NOOSELET.SCO", "NOOSELET.SCO"); },
       "", kUnreadable, false},
      {"a read-only file",
       [](const std::string&) {
         writeFile("NOOSELET.SCO", kFreshFile);
         chmod("NOOSELET.SCO", 0444);
       },
       "NOOSELET.SCO", kUnsaved, false},
  };
  for (const PlaceCase& c : cases) check(c);
}

// A write-only file cannot be read. A file inside a folder that forbids writing is read and shown,
// but the turn is not saved.
TEST_F(ScoreFilePlaces, WherePermissionsForbid) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads and writes what permissions forbid";
  const PlaceCase cases[] = {
      {"no read permission",
       [](const std::string&) {
         writeFile("NOOSELET.SCO", kFreshFile);
         chmod("NOOSELET.SCO", 0200);
       },
       "NOOSELET.SCO", kUnreadable, false},
      {"a read-only folder",
       [](const std::string&) {
         std::filesystem::create_directory("ro");
         writeFile("ro/top.ten", kFreshFile);
         std::filesystem::create_symlink("ro/top.ten", "NOOSELET.SCO");
         chmod("ro", 0555);
       },
       "ro/top.ten", kUnsaved, false},
  };
  for (const PlaceCase& c : cases) check(c);
}

// A link another user planted in the score file's place is not followed: neither the file it
// names nor one where it leads is written.
TEST_F(ScoreFilePlaces, AnotherUsersLinkLeadsNowhere) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser makes links as other users";
  // Puts a link in the score file's place and gives it a different owner; lchown changes the link
  // itself, not the file it names.
  auto planted = [](const char* to) {
    std::filesystem::create_symlink(to, "NOOSELET.SCO");
    ASSERT_EQ(lchown("NOOSELET.SCO", 4343, 4343), 0);
  };
  const PlaceCase cases[] = {
      {"to the player's file",
       [&](const std::string&) {
         writeFile("notes.txt", kFreshFile);
         planted("notes.txt");
       },
       "notes.txt", kUnreadable, false},
      {"to where a file would be made", [&](const std::string&) { planted("made.txt"); }, "",
       kUnreadable, false},
  };
  for (const PlaceCase& c : cases) check(c);
  EXPECT_FALSE(std::filesystem::exists("made.txt"));
}

TEST_F(ScoreFilePlaces, TooManyOpenFilesIsNoMissingFile) {
  writeFile("NOOSELET.SCO", kFreshFile);
  playedTurn("Sue", 12, 3);
  // UndefinedBehaviorSanitizer checks the host's type at its first virtual call through a pipe of
  // its own: made once while descriptors are to spare, it does not mistake the host for garbage.
  { platform::KeptFile known("NOOSELET.SCO"); }
  // The soft limit is set to 0 so every new descriptor fails, then restored straight after show()
  // so the checks below can open files. The existing file must be reported unreadable, not treated
  // as missing and replaced.
  rlimit saved{};
  getrlimit(RLIMIT_NOFILE, &saved);
  rlimit none = saved;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_NOFILE, &none);
  int code = show();
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(trimmed(machine.row(17)), kUnreadable);
  EXPECT_EQ(readFile("NOOSELET.SCO"), kFreshFile);
}

// Two games finishing a turn together on a player's first run, when the folder of the score file
// is not there yet: both keep their places, round after round.
TEST_F(TopTenScreen, TwoGamesOnAFirstRunBothKeepTheirPlaces) {
  // Each round uses a new folder path, so neither game finds the folder already made; 100 rounds
  // give the race many chances to lose an entry.
  constexpr int kRounds = 100;
  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    records.scoreFilePath = "round" + std::to_string(round) + "/gallows/NOOSELET.SCO";
    // Each child blocks on the pipe until the parent writes one byte for each, so both start
    // saving together. A child closes its write end so that read sees end of file, and the child
    // exits 1, if the parent never writes.
    int barrier[2];
    ASSERT_EQ(pipe(barrier), 0);
    pid_t games[2];
    const char* names[] = {"Ann", "Sue"};
    for (int game = 0; game < 2; ++game) {
      games[game] = fork();
      ASSERT_GE(games[game], 0);
      if (games[game] == 0) {
        close(barrier[1]);
        char go = 0;
        bool started = read(barrier[0], &go, 1) == 1;
        playedTurn(names[game], 12, 3);
        // _exit ends the forked copy without running the test framework's exit handlers or static
        // destructors.
        _exit(started && show() == 0 ? 0 : 1);
      }
    }
    close(barrier[0]);
    ASSERT_EQ(write(barrier[1], "gg", 2), 2);
    close(barrier[1]);
    for (pid_t game : games) {
      int status = 0;
      ASSERT_EQ(waitpid(game, &status, 0), game);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // A round counts as lost when either name is missing from the saved file, that is, when one
    // save overwrote the other.
    const std::string saved = readFile(records.scoreFilePath);
    bool both = saved.find("\r\nAnn\r\n") != std::string::npos &&
                saved.find("\r\nSue\r\n") != std::string::npos;
    if (!both) ++lost;
  }
  EXPECT_EQ(lost, 0) << "rounds of " << kRounds << " that kept one entry";
}

TEST_F(TopTenScreen, EscapeBeforeItShowsNothing) {
  // 12 tried with none missed would qualify. Yet leaving with Escape writes no file, draws nothing
  // and leaves turnEntered false.
  playedTurn("Sue", 12, 0);
  // The game was left with Escape: neither the results nor the Top Ten are shown.
  EXPECT_EQ(machine.run([] { kids::closeGame(kids::SequenceEnd::escape, records, wordList); }), 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmed(machine.row(row)), "") << row;
  EXPECT_FALSE(std::filesystem::exists("NOOSELET.SCO"));
  EXPECT_FALSE(records.turnEntered);
}

TEST_F(TopTenScreen, EraseWarnsAndAbortsOnAnyKeyButY) {
  writeFile("NOOSELET.SCO", record("12", "75", "Sue"));
  // 13 is Enter, not Y, so erasing is abandoned. The file is unchanged, the warning banners stand
  // on rows 4 and 21 with row 4 blinking, and Enter stays in lastKey.
  machine.typeCode(13);
  EXPECT_EQ(machine.run(eraseTopTen), 0);
  const std::string warning = "WARNING           WARNING           WARNING";
  EXPECT_EQ(machine.text(19, 4, 43), warning);
  EXPECT_EQ(machine.text(19, 21, 43), warning);
  EXPECT_TRUE(platform::blinks(machine.attrAt(19, 4)));
  EXPECT_EQ(foregroundAt(19, 21), kit::colour::yellow);
  EXPECT_EQ(trimmed(machine.row(10)),
            "              Press <Y> To Confirm Deletion of Existing Score File");
  EXPECT_EQ(foregroundAt(48, 10), kit::colour::yellow);
  EXPECT_EQ(trimmed(machine.row(12)), "                                      or");
  EXPECT_EQ(trimmed(machine.row(14)), "                         Press <ANY OTHER> Key to Abort");
  EXPECT_EQ(kit::state.session.lastKey, 13);
  EXPECT_EQ(readFile("NOOSELET.SCO"), record("12", "75", "Sue"));
}

TEST_F(TopTenScreen, EraseWithYWritesAFreshFile) {
  writeFile("NOOSELET.SCO", record("12", "75", "Sue"));
  records.turnEntered = true;
  // y confirms the erase: the file is rewritten fresh after a one-second pause and the prompt rows
  // 8 to 18 are cleared. turnEntered is untouched by the erase.
  machine.type("y");
  EXPECT_EQ(machine.run(eraseTopTen), 0);
  EXPECT_EQ(readFile("NOOSELET.SCO"), kFreshFile);
  EXPECT_EQ(machine.clock(), 1000);
  for (int row = 8; row <= 18; ++row) EXPECT_EQ(trimmed(machine.row(row)), "") << row;
  EXPECT_EQ(machine.text(19, 4, 7), "WARNING");
  EXPECT_TRUE(records.turnEntered);
}

TEST_F(TopTenScreen, EraseThatCannotSaveKeepsTheOldFile) {
  writeFile("NOOSELET.SCO", record("12", "75", "Sue"));
  // Upper-case Y confirms too. The failed save leaves the old file as it was, and the failure
  // message adds two seconds, so the clock reads 3000.
  machine.type("Y");
  {
    tests::FullDisk full;
    EXPECT_EQ(machine.run(eraseTopTen), 0);
  }
  EXPECT_EQ(readFile("NOOSELET.SCO"), record("12", "75", "Sue"));
  EXPECT_EQ(machine.clock(), 3000) << "the failure stays readable for two seconds";
}

TEST_F(TopTenScreen, ScoreFilesReadWhateverTheyHold) {
  std::string binary;
  // The bytes cycle through 1 to 255, so the file holds no NUL and is read as a table rather than
  // rejected.
  for (int i = 0; i < 2048; ++i) binary += static_cast<char>(1 + (i * 7) % 255);
  // A record cut short keeps what was read, and absent places read as zero with empty texts.
  // Blanks around numbers are skipped, overlong texts are cut to 16, 10 and 9 characters, and
  // numbers out of range read as 0. A Ctrl-Z ends the file.
  const struct {
    const char* what;
    std::string bytes;
    int place;
    kids::TopTenRecord record;
  } cases[] = {
      {"truncated", "7\r\n 8.5E+01\r\nAnn", 1, {7, 85, "Ann", "", ""}},
      {"missing records", "7\r\n", 10, {0, 0, "", "", ""}},
      {"overlong texts",
       "  12\r\n75  \r\n" + std::string(40, 'n') + "\r\n" + std::string(20, 'd') + "\r\n" +
           std::string(20, 't'),
       1,
       {12, 75, std::string(16, 'n'), std::string(10, 'd'), std::string(9, 't')}},
      {"absurd numbers", "99999\r\n1e300\r\nA\r\nB\r\nC\r\nx\r\nnan\r\n", 1, {0, 0, "A", "B", "C"}},
      {"infinity", "99999\r\n1e300\r\nA\r\nB\r\nC\r\nx\r\ninf", 2, {0, 0, "", "", ""}},
      {"UTF-8 name", "1\r\n1\r\nCr\xC3\xA8me\r\n", 1, {1, 1, "Cr\x8Ame", "", ""}},
      {"Ctrl-Z", "5\r\n1\r\nAnn\x1A\r\nD\r\nT", 1, {5, 1, "Ann", "", ""}},
  };
  for (const auto& c : cases) {
    writeFile("NOOSELET.SCO", c.bytes);
    kids::TopTen table;
    // read reports the file opened whatever it held; only the parsed fields show the damage.
    ASSERT_EQ(kids::ScoreFile(records.scoreFilePath).read(table), platform::FileState::opened)
        << c.what;
    const kids::TopTenRecord& got = table[c.place - 1];
    EXPECT_EQ(got.wordsTried, c.record.wordsTried) << c.what;
    EXPECT_EQ(got.percentage, c.record.percentage) << c.what;
    EXPECT_EQ(got.name, c.record.name) << c.what;
    EXPECT_EQ(got.date, c.record.date) << c.what;
    EXPECT_EQ(got.time, c.record.time) << c.what;
  }
  writeFile("NOOSELET.SCO", binary);
  kids::TopTen table;
  ASSERT_EQ(kids::ScoreFile(records.scoreFilePath).read(table), platform::FileState::opened);
  for (const auto& got : table) {
    EXPECT_LE(got.name.size(), 16u);
    EXPECT_LE(got.date.size(), 10u);
    EXPECT_LE(got.time.size(), 9u);
  }
  playedTurn("Sue", 1, 0);
  EXPECT_EQ(show(), 0) << "a binary file still shows as a table";
}

// The first bytes of every PNG picture: a Ctrl-Z in its signature, NULs after it.
constexpr char kPngStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";

// A file with a NUL byte, which no text holds, or far longer than any table, is some other file
// in the score file's place: it is not shown as a table, and a turn never replaces it.
TEST_F(TopTenScreen, AFilePlainlyNoTopTenIsNeverReplaced) {
  // In the last-record case, the fresh file's final four bytes are swapped for a NUL and three
  // others, keeping its length. Every case must end with the unreadable line and the file left
  // byte for byte as it was.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"zeros", std::string(4096, '\0')},
      {"a NUL in the last record", kFreshFile.substr(0, kFreshFile.size() - 4) + '\0' + "m\r\n"},
      {"a NUL past the table", kFreshFile + "notes\r\n" + '\0'},
      {"one long line", std::string(200 * 1024, 'x')},
      {"a table, then a long tail", kFreshFile + std::string(100 * 1024, 'x')},
      {"a PNG picture, its NULs after a Ctrl-Z", std::string(kPngStart, sizeof kPngStart - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("NOOSELET.SCO", c.bytes);
    playedTurn("Sue", 12, 3);
    EXPECT_EQ(show(), 0);
    EXPECT_EQ(trimmed(machine.row(17)), "                         The scores could not be read");
    EXPECT_EQ(readFile("NOOSELET.SCO"), c.bytes);
  }
}

// A short file's missing places, and an empty name, stay empty: shown as a row of points and
// saved as they were read; only a fresh table names its places No One.
TEST_F(TopTenScreen, EmptyNamesStayEmpty) {
  writeFile("NOOSELET.SCO", record("7", "85", "Ann") + record("3", "60", ""));
  playedTurn("Sue", 12, 3);
  EXPECT_EQ(show(), 0);
  const std::string saved = readFile("NOOSELET.SCO");
  // The new turn goes first and the two places read follow it, rewritten with their percentages in
  // the scientific form. The empty name stays empty.
  EXPECT_TRUE(saved.starts_with(record("12", " 7.5000000000E+01", "Sue") +
                                record("7", " 8.5000000000E+01", "Ann") +
                                record("3", " 6.0000000000E+01", "")))
      << saved;
  EXPECT_EQ(
      trimmed(machine.row(8)),
      std::string(7, ' ') + "  3 words with  60% is ................ on 12-09-1993 at 03:45 pm");
  // Place 4 was never in the file, so it shows zero counts, dots, and no date or time after the
  // words on and at.
  EXPECT_EQ(trimmed(machine.row(9)),
            std::string(16, ' ') + "  0 words with   0% is ................ on  at");
  EXPECT_EQ(foregroundAt(39, 9), kit::colour::white) << "an empty place's points";
  EXPECT_EQ(saved.find("No One"), std::string::npos) << saved;
  // A missing place is saved as zero words, a zero percentage and three empty lines.
  EXPECT_NE(saved.find("0\r\n 0.0000000000E+00\r\n\r\n\r\n\r\n"), std::string::npos) << saved;
}

}  // namespace
