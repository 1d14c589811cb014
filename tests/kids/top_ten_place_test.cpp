#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/score_file.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_list.hpp"
#include "kids/word_list_file.hpp"
#include "kit/state.hpp"
#include "platform/dos_file.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/lookup.hpp"
#include "tests/temp_directory.hpp"

// Where the Top Ten is kept: the current directory when the player's list is read there or named
// on the command line; the player's own folder when the list came with the program.
namespace {

// The run's records as the tests' own: each test begins them afresh.
kids::KidsRecords records;
kids::WordList wordList;

namespace fs = std::filesystem;
using platform::headless::HeadlessOptions;
using platform::headless::HeadlessPc;

// The player's variables as the test sets them: HOME, and XDG_DATA_HOME unless null.
platform::Lookup playerVariables(std::string home, std::optional<std::string> dataHome) {
  return [=](std::string_view name) -> std::optional<std::string> {
    if (name == "HOME") return home;
    if (name == "XDG_DATA_HOME") return dataHome;
    return std::nullopt;
  };
}

// The Top Ten as the menu's View Top Ten shows it.
void viewTopTen() {
  kids::showTopTen(kids::TopTenMode::showOnly, records);
}

class TopTenPlace : public tests::InTempDirectory {
 protected:
  void SetUp() override {
    InTempDirectory::SetUp();
    records = kids::KidsRecords{};
    wordList = kids::WordList{};
    kit::state = kit::KitState{};
    kit::state.setup.style = &kids::kEdition.kit;
  }
  void TearDown() override {
    wordList = kids::WordList{};
    InTempDirectory::TearDown();
  }

  // Loads the list as start-up does, then shows the Top Ten, which writes a fresh file where the
  // Top Ten is kept.
  void loadAndShow(std::vector<std::string> args, const platform::Lookup& lookup) {
    HeadlessPc machine{HeadlessOptions{.args = std::move(args)}};
    ASSERT_EQ(machine.run([] { kids::loadWordList(wordList); }), 0);
    records.scoreFilePath = kids::scoreFilePath(wordList.cameWithProgram, lookup);
    machine.type("x");
    ASSERT_EQ(machine.run(viewTopTen), 0);
  }

  // The score files under the test's directory, by their paths from it.
  std::vector<std::string> scoreFiles() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory())) {
      if (entry.path().filename() == "NOOSELET.SCO") {
        found.push_back(fs::relative(entry.path(), directory()).string());
      }
    }
    return found;
  }
};

TEST_F(TopTenPlace, StaysInTheCurrentDirectoryWithThePlayersOwnList) {
  const platform::Lookup player = playerVariables(directory() + "/home", std::nullopt);
  const std::string beside = "PLACE-" + std::to_string(getpid()) + ".LST";
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"the list in the current directory", {}},
      {"a list named on the command line", {"mine.lst"}},
      {"a list named on the command line, found beside the program", {beside}},
  };
  writeFile(platform::programDirectory() + beside, "beside\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("NOOSELET.LST", "cat\r\n");
    writeFile("MINE.LST", "dog\r\n");
    loadAndShow(c.args, player);
    EXPECT_EQ(scoreFiles(), std::vector<std::string>{"NOOSELET.SCO"});
    fs::remove("NOOSELET.SCO");
  }
  fs::remove(platform::programDirectory() + beside);
}

TEST_F(TopTenPlace, IsThePlayersOwnWhenTheListCameWithTheProgram) {
  struct Case {
    const char* what;
    std::optional<std::string> dataHome;
    std::string expected;  // from the test's directory
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", directory() + "/data", "data/gallows/NOOSELET.SCO"},
      {"XDG_DATA_HOME unset", std::nullopt, "home/.local/share/gallows/NOOSELET.SCO"},
      {"XDG_DATA_HOME relative", "data", "home/.local/share/gallows/NOOSELET.SCO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessPc machine;
    records.scoreFilePath =
        kids::scoreFilePath(true, playerVariables(directory() + "/home", c.dataHome));
    machine.type("x");
    ASSERT_EQ(machine.run(viewTopTen), 0);
    EXPECT_EQ(scoreFiles(), std::vector<std::string>{c.expected});
    // The folder and the parents it made are the player's alone.
    for (fs::path folder = fs::path(c.expected).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
      struct stat info {};
      ASSERT_EQ(stat((fs::path(directory()) / folder).c_str(), &info), 0) << folder;
      EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    fs::remove_all("data");
    fs::remove_all("home");
  }
}

}  // namespace
