/*
 * Gives each test its own empty directory made by mkdtemp under the system temp folder, switches
 * into it in SetUp so relative names in writeFile and readFile land there, and in TearDown returns
 * to the previous directory and deletes it.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tests {

// A fixture that runs each test in a fresh empty directory and removes it afterwards.
class InTempDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    previous_ = previous;
    std::string pattern = (std::filesystem::temp_directory_path() / "gallows-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer, so pattern then holds the directory's name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    ASSERT_EQ(chdir(directory_.c_str()), 0);
  }

  void TearDown() override {
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    std::error_code ignored;
    // Adds owner permissions back first, so a test that took them away cannot stop the removal;
    // failures are ignored.
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(directory_, ignored);
  }

  static void writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }

  static std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  const std::string& directory() const { return directory_; }

 private:
  std::string previous_;
  std::string directory_;
};

}  // namespace tests
