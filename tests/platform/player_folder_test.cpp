/*
 * Checks how the player's data folder path is chosen from variable lookups and how
 * makePlayerFolder creates it on disk. playerFolder takes a lookup function, so the cases pass
 * maps instead of the real environment. makePlayerFolder runs inside a temporary directory.
 */
#include "platform/player_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/temp_directory.hpp"

namespace {

// XDG_DATA_HOME is used only when it is set, non-empty and absolute; otherwise the path is
// HOME/.local/share/gallows, and a relative or missing HOME gives an empty path.
TEST(PlayerFolder, FollowsTheXdgDataHomeElseTheHomeFolder) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string folder;
  };
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/gallows"},
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/gallows"},
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/gallows"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/gallows"},
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "home"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const std::string folder =
        platform::playerFolder([&](std::string_view name) -> std::optional<std::string> {
          auto found = c.variables.find(std::string(name));
          if (found == c.variables.end()) return std::nullopt;
          return found->second;
        });
    EXPECT_EQ(folder, c.folder);
  }
}

class MakePlayerFolder : public tests::InTempDirectory {};

TEST_F(MakePlayerFolder, MakesTheMissingPartsForThePlayerAlone) {
  std::filesystem::create_directory("there");
  std::filesystem::permissions("there", std::filesystem::perms::all);
  EXPECT_TRUE(platform::makePlayerFolder(directory() + "/there/new/gallows"));
  // A second call on the folder that now exists still succeeds.
  EXPECT_TRUE(platform::makePlayerFolder(directory() + "/there/new/gallows"));
  const auto modeOf = [](const std::string& path) {
    struct stat info {};
    // Masking with 07777 keeps the permission bits and drops the file type; a failed stat gives 0,
    // which matches no expected mode.
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
  };
  EXPECT_EQ(modeOf("there"), 0777u) << "a folder already there keeps its mode";
  EXPECT_EQ(modeOf("there/new"), 0700u);
  EXPECT_EQ(modeOf("there/new/gallows"), 0700u);

  writeFile("file", "");
  EXPECT_FALSE(platform::makePlayerFolder(directory() + "/file/gallows"));
  // Fails both when a part of the path is a regular file and when the target itself is one.
  EXPECT_FALSE(platform::makePlayerFolder(directory() + "/file"));
}

}  // namespace
