#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nooselet_session.hpp"

namespace e2e {
namespace {

// The date and time the program stamps, read from this machine's clock the same way.
struct Stamp {
  std::string date;
  std::string time;
};

Stamp stampAt(std::time_t moment) {
  std::tm t{};
  localtime_r(&moment, &t);
  char date[32], time[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  std::snprintf(time, sizeof time, "%02d:%02d %s", hour, t.tm_min, t.tm_hour < 12 ? "am" : "pm");
  return {date, time};
}

// The first three lines of a record; the date and time follow.
struct ScoreRecord {
  std::string wordsTried, percentage, name;
};

std::string scoreFile(const std::vector<ScoreRecord>& records, const Stamp& stamp) {
  std::string file;
  for (const ScoreRecord& r : records) {
    for (const std::string& line : {r.wordsTried, r.percentage, r.name, stamp.date, stamp.time}) {
      file += line + "\r\n";
    }
  }
  return file;
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every record of NOOSELET.SCO carries the stamp of one moment between the two clock readings
// taken around the write: byte for byte the records given, 50 lines ending CR LF.
Stamp expectScoreFile(const PtySession& s, const std::vector<ScoreRecord>& records,
                      std::time_t before, std::time_t after) {
  const std::string file = fileText(std::filesystem::path(s.directory()) / "NOOSELET.SCO");
  Stamp stamp = stampAt(before);
  if (file != scoreFile(records, stamp)) stamp = stampAt(after);
  EXPECT_EQ(file, scoreFile(records, stamp));
  return stamp;
}

const ScoreRecord kNoOne{"0", " 0.0000000000E+00", "No One"};
const ScoreRecord kFreshNoOne{"0", "0", "No One"};

// One named player's whole turn on a one-word list: the word solved, drawn again once the list
// has run dry and hung, the results, the turn entered in a new Top Ten, then Continue starting
// afresh, and the table erased.
TEST(NooseletGame, ATurnFromTheNameToTheTopTenAndOn) {
  Launch launch = usual({{"GALLOWS_SEED", "1993"}});
  launch.files = {{{"NOOSELET.LST", "cat\r\n"}}};
  PtySession s(nooseletPath(), launch);

  ASSERT_TRUE(atMenu(s)) << s.screenText();
  s.type("a");
  ASSERT_TRUE(waitsWith(s, [&] {
    return shows(s, 21, 8, "Please type in your name and press <ENTER>");
  })) << s.screenText();
  s.type("Zoë\r");

  ASSERT_TRUE(waitsWith(s, [&] { return row(s, 2) == "    Word number 1, Zoë"; }))
      << s.screenText();
  s.type("cat");
  ASSERT_TRUE(s.waitFor([&] { return showsCentred(s, 18, "Correct, Zoë"); })) << s.screenText();
  ASSERT_TRUE(waitsWith(s, [&] { return shows(s, 25, 23, "Press Choice  <W>ord - - <M>enu"); }))
      << s.screenText();
  s.type("w");

  ASSERT_TRUE(waitsWith(s, [&] {
    return row(s, 2) == "    Word number 2, Zoë, you have gotten 1 out of 1 for 100%";
  })) << s.screenText();
  s.type("bdefghijklm");
  ASSERT_TRUE(s.waitFor([&] { return showsCentred(s, 18, "You are hung, Zoë"); }))
      << s.screenText();
  ASSERT_TRUE(waitsWith(s, [&] { return shows(s, 25, 23, "Press Choice  <W>ord - - <M>enu"); }))
      << s.screenText();
  s.type("m");

  // The list names each word once, however often it was drawn; the counts cover the turn.
  const char* results[] = {
      "Checking words ....",
      "CAT",
      "",
      "Zoë, you tried 2 words, and missed 1.",
      "Your score is 2-1 for 50%!",
      "",
      "Press <ANY KEY> for Top Ten",
  };
  ASSERT_TRUE(waitsWith(s, [&] { return row(s, 7) == results[6]; })) << s.screenText();
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(row(s, r), results[r - 1]) << "row " << r;
  std::time_t before = std::time(nullptr);
  s.type(" ");

  ASSERT_TRUE(waitsWith(s, [&] { return shows(s, 24, 19, "Press <ANY KEY> for Options Menu"); }))
      << s.screenText();
  std::time_t after = std::time(nullptr);
  EXPECT_EQ(s.text(27, 2, 16), "Nooselet Top Ten");
  // No score file before: a fresh one, then the turn as record 1 and every line rewritten.
  std::vector<ScoreRecord> entered{{"2", " 5.0000000000E+01", "Zoë"}};
  entered.resize(10, kNoOne);
  Stamp stamp = expectScoreFile(s, entered, before, after);
  const std::string closing = " on " + stamp.date + " at " + stamp.time;
  EXPECT_EQ(row(s, 6), "         2 words with  50% is Zoë............." + closing);
  EXPECT_EQ(row(s, 15), "         0 words with   0% is No One.........." + closing);
  s.type(" ");

  // The entered turn cannot go on: Continue starts word 1 of a new turn.
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  s.type("c");
  ASSERT_TRUE(waitsWith(s, [&] { return row(s, 2) == "    Word number 1, Zoë"; }))
      << s.screenText();
  s.type("\x1b");

  ASSERT_TRUE(atMenu(s)) << s.screenText();
  before = std::time(nullptr);
  s.type("f");
  ASSERT_TRUE(waitsWith(s, [&] {
    return showsCentred(s, 4, "WARNING           WARNING           WARNING") &&
           shows(s, 15, 10, "Press <Y> To Confirm Deletion of Existing Score File");
  })) << s.screenText();
  s.type("y");
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  expectScoreFile(s, std::vector<ScoreRecord>(10, kFreshNoOne), before, std::time(nullptr));

  s.type("\x1b");
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value()) << s.screenText();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

// With no list in the current directory, the program reads the one beside it, and the Top Ten it
// writes is the player's own: under the home folder's data folder, nothing in the current one.
TEST(NooseletGame, KeepsThePlayersOwnTopTenWhenTheListCameWithTheProgram) {
  std::string home = (std::filesystem::temp_directory_path() / "gallows-home-XXXXXX").string();
  ASSERT_NE(mkdtemp(home.data()), nullptr);
  Launch launch = usual({{"HOME", home}, {"XDG_DATA_HOME", ""}});
  launch.files.emplace();
  {
    PtySession s(nooseletPath(), launch);
    ASSERT_TRUE(atMenu(s)) << s.screenText();
    s.type("e");
    ASSERT_TRUE(waitsWith(s, [&] { return shows(s, 24, 19, "Press <ANY KEY> for Options Menu"); }))
        << s.screenText();
    EXPECT_TRUE(fileText(std::filesystem::path(home) / ".local/share/gallows/NOOSELET.SCO")
                    .starts_with("0\r\n0\r\nNo One\r\n"));
    EXPECT_TRUE(std::filesystem::is_empty(s.directory()));
    s.type(" ");
    ASSERT_TRUE(atMenu(s)) << s.screenText();
    s.type("i");
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value()) << s.screenText();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  }
  std::filesystem::remove_all(home);
}

// The word list it cannot find: the error screen in the colours of start-up, then the end with
// exit code 1 and the terminal given back.
TEST(NooseletGame, RefusesToStartWithoutItsWordList) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool programInDirectory;  // the program's copy stands where no list is
    std::string name;
  };
  const Case cases[] = {
      {"the default list, nowhere to be found", {}, true, "NOOSELET.LST"},
      {"a list named in lower case, the default one at hand", {"mylist.txt"}, false, "MYLIST.TXT"},
      {"a list named -x, after the end of the options", {"--", "-x"}, false, "-X"},
      {"a list named -", {"-"}, false, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch launch = usual();
    launch.args = c.args;
    launch.programInDirectory = c.programInDirectory;
    if (c.programInDirectory) launch.files.emplace();
    PtySession s(nooseletPath(), launch);
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value()) << s.screenText();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    const std::string rows[] = {
        "", "Program unable to locate " + c.name,
        "", "This is the default dictionary for the program",
        "", "NOOSELET.EXE and " + c.name + " must be in the same",
        "", "directory and run from that directory",
        "", "PROGRAM ABORTED",
        "",
    };
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(row(s, r), rows[r - 1]) << "row " << r;
    EXPECT_EQ(s.foreground(1, 2), kTerminalOwn);
    EXPECT_EQ(s.background(1, 2), kBlue);
    expectGivenBack(s);
  }
}

}  // namespace
}  // namespace e2e
