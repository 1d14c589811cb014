#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nooselet_session.hpp"

// The installation: this build installed into a scratch root (DESTDIR), or, where the
// environment names an installation's folders (programs.hpp), that installation itself; the
// installed nooselet started there from an empty directory.
namespace e2e {
namespace {

namespace fs = std::filesystem;

struct Output {
  int status = -1;
  std::string text;  // standard output and standard error
};

Output shell(const std::string& command) {
  Output out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    out.text.append(buffer, n);
  }
  int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string quoted(const fs::path& path) {
  return std::string(1, '\'').append(path.string()).append(1, '\'');
}

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> programs() {
  std::vector<std::string> all{"nooselet"};
#ifdef GALLOWS_BUILT_GALLOWSFEST
  all.push_back("gallowsfest");
#endif
  return all;
}

// Where an installation put things.
struct Places {
  fs::path programs, data, share, doc;  // doc: empty where the installation is not this build's
};

// An absolute installation folder under a scratch root.
fs::path under(const fs::path& root, const fs::path& folder) {
  return root / folder.relative_path();
}

class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (testsAnInstallation()) {
      const fs::path games = fromEnvironment("GALLOWS_TEST_PROGRAMS", "");
      places_ = {games, dataDirectory(), games.parent_path() / "share", {}};
      return;
    }
    std::string pattern = (fs::temp_directory_path() / "gallows-install-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    Output installed = shell("DESTDIR=" + quoted(scratch_) + " " + quoted(CMAKE_COMMAND) +
                             " --install " + quoted(GALLOWS_BUILD_DIR));
    ASSERT_EQ(installed.status, 0) << installed.text;
    places_ = {under(scratch_, GALLOWS_INSTALLED_PROGRAMS), under(scratch_, GALLOWS_INSTALLED_DATA),
               under(scratch_, GALLOWS_INSTALLED_SHARE), under(scratch_, GALLOWS_INSTALLED_DOC)};
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
    scratch_.clear();
  }
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gallows-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!home_.empty()) fs::remove_all(home_, ignored);
  }

  static inline fs::path scratch_;
  static inline Places places_;
  fs::path home_;
};

bool showsAnywhere(const PtySession& s, const std::string& utf8) {
  return s.screenText().find(utf8) != std::string::npos;
}

// The AppStream id a program's desktop entry, metainfo and icon are named by.
std::string appId(const std::string& program) {
  return "io.github.quillbrook_well." + program;
}

// Each program with its manual page, desktop entry, metainfo and icon, the word list in the data
// folder; this build's documentation folder holds the README, the licence and the news, and
// none of a distribution's own files.
TEST_F(Installed, HoldsEverythingWhereItBelongs) {
  for (const std::string& program : programs()) {
    SCOPED_TRACE(program);
    const std::string id = appId(program);
    EXPECT_TRUE(fs::is_regular_file(places_.programs / program))
        << places_.programs << " (a build directory first configured before the games went to "
        << "games/ keeps bin: cmake -DCMAKE_INSTALL_BINDIR=games)";
    EXPECT_TRUE(fs::is_regular_file(places_.share / "man/man6" / (program + ".6.gz")));
    EXPECT_TRUE(fs::is_regular_file(places_.share / "applications" / (id + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(places_.share / "metainfo" / (id + ".metainfo.xml")));
    EXPECT_TRUE(fs::is_regular_file(places_.share / "icons/hicolor/scalable/apps" / (id + ".svg")));
    for (const char* size : {"16x16", "48x48", "512x512"})
      EXPECT_TRUE(
          fs::is_regular_file(places_.share / "icons/hicolor" / size / "apps" / (id + ".png")))
          << size;
  }
  EXPECT_TRUE(fs::is_regular_file(places_.data / "NOOSELET.LST"));
  // Where this build's nooselet looks for it, from its own folder.
  if (!testsAnInstallation()) {
    EXPECT_TRUE(fs::is_regular_file(places_.programs / GALLOWS_DATA_FROM_PROGRAM / "NOOSELET.LST"))
        << places_.programs / GALLOWS_DATA_FROM_PROGRAM;
  }
  if (places_.doc.empty()) return;
  for (const char* name : {"README.md", "LICENSE", "NEWS"})
    EXPECT_TRUE(fs::is_regular_file(places_.doc / name)) << name;
  for (const char* name : {"copyright", "changelog.gz"})
    EXPECT_FALSE(fs::exists(places_.doc / name)) << name;
}

// A software centre shows one game per AppStream id: the metainfo names the desktop entry and the
// icon by it, and the desktop entry the icon.
TEST_F(Installed, NamesEachGameByItsAppStreamId) {
  for (const std::string& program : programs()) {
    SCOPED_TRACE(program);
    const std::string id = appId(program);
    const std::string metainfo = fileText(places_.share / "metainfo" / (id + ".metainfo.xml"));
    for (const std::string& element :
         {"<id>" + id + "</id>", "<launchable type=\"desktop-id\">" + id + ".desktop</launchable>",
          "<icon type=\"stock\">" + id + "</icon>", "<binary>" + program + "</binary>"})
      EXPECT_NE(metainfo.find(element), std::string::npos) << element;
    const std::string entry = fileText(places_.share / "applications" / (id + ".desktop"));
    for (const std::string& line : {"\nIcon=" + id + "\n", "\nExec=" + program + "\n"})
      EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
}

// From an empty directory the installed nooselet finds the installed list, plays a word and keeps
// its Top Ten in the player's own folder under HOME, leaving the current directory empty.
TEST_F(Installed, NooseletPlaysFromAnEmptyDirectory) {
  const fs::path home = home_;
  Launch launch = usual({{"GALLOWS_SEED", "2026"}, {"HOME", home.string()}, {"XDG_DATA_HOME", ""}});
  launch.files = std::map<std::string, std::string>{};
  PtySession s((places_.programs / "nooselet").string(), launch);
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  s.type("a");
  ASSERT_TRUE(s.waitFor([&] {
    return showsAnywhere(s, "Please type in your name") && s.waitingForKey();
  })) << s.screenText();
  s.type("Ada\r");
  ASSERT_TRUE(s.waitFor([&] {
    return s.text(5, 2, 19) == "Word number 1, Ada " && s.waitingForKey();
  })) << s.screenText();

  // Letters one at a time until the word is solved or hung.
  const std::string prompt = "Press Choice  <W>ord - - <M>enu";
  auto atPrompt = [&] { return s.text(25, 23, 31) == prompt; };
  for (char letter : std::string("ETAOINSHRDLUCMFWYPVBGKJQXZ")) {
    if (atPrompt()) break;
    const long long before = s.bytesRead();
    s.type(std::string(1, letter));
    ASSERT_TRUE(s.waitFor([&] { return s.bytesRead() > before && s.waitingForKey(); }))
        << s.screenText();
    // Its last output may still be on its way: the prompt must be seen before another letter,
    // which the prompt would take as W or M.
    s.readRest();
  }
  ASSERT_TRUE(atPrompt()) << s.screenText();
  s.type("m");
  ASSERT_TRUE(s.waitFor([&] {
    return showsAnywhere(s, "Press <ANY KEY> for Top Ten") && s.waitingForKey();
  })) << s.screenText();
  s.type(" ");
  ASSERT_TRUE(s.waitFor([&] {
    return s.text(24, 19, 32) == "Press <ANY KEY> for Options Menu" && s.waitingForKey();
  })) << s.screenText();

  const std::string scores = fileText(home / ".local/share/gallows/NOOSELET.SCO");
  EXPECT_TRUE(fs::is_empty(s.directory()));
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = scores.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 50u) << scores;

  s.type(" ");
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  s.type("i");
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace e2e
