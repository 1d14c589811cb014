/*
 * Builds the Debian package with cpack, unpacks it with dpkg -x into a scratch directory, checks
 * its control fields and where its files land, then drives the unpacked nooselet in a
 * pseudo-terminal through one word and the Top Ten. The fixture owns the scratch directory: SetUp
 * makes it, TearDown removes it with everything inside, and the package, root and home all live
 * under it. Shell commands run through popen with standard error merged in, so a failure shows
 * what the tools printed.
 */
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

// The Debian package made from this build, unpacked into a scratch root with dpkg -x, and the
// installed nooselet started there from an empty directory.
namespace e2e {
namespace {

namespace fs = std::filesystem;

// status stays -1 when popen fails or the command does not exit normally.
struct Output {
  int status = -1;
  std::string text;  // standard output and standard error
};

// 2>&1 is appended so that the tools' errors come through the same pipe and appear in failure
// messages.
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

// The single quotes make the shell take spaces in the path literally.
std::string quoted(const fs::path& path) {
  return std::string(1, '\'').append(path.string()).append(1, '\'');
}

// The file is read in binary so CRLF endings stay as written; a file that cannot be opened gives
// an empty string.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// gallowsfest is checked only when the build defines GALLOWSFEST.
std::vector<std::string> programs() {
  std::vector<std::string> all{"nooselet"};
#ifdef GALLOWSFEST
  all.push_back("gallowsfest");
#endif
  return all;
}

class InstalledPackage : public ::testing::Test {
 protected:
  // The skip comes before the directory is made, so scratch_ stays empty and TearDown removes
  // nothing.
  void SetUp() override {
#ifdef GALLOWS_SANITIZED
    GTEST_SKIP() << "the package is made and tried once, from the plain build; a package of "
                    "sanitized programs is not what anyone installs";
#endif
    // mkdtemp fills in the X's in place through pattern.data(), so pattern then holds the
    // directory's real name.
    std::string pattern = (fs::temp_directory_path() / "gallows-package-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
  }

  // Makes the package and unpacks it into root; the .deb's path.
  fs::path makeAndUnpack(const fs::path& root) {
    // -B makes cpack write into scratch/out, using the build's own config file.
    const fs::path out = scratch_ / "out";
    Output made = shell(quoted(CPACK_COMMAND) + " -G DEB --config " + quoted(CPACK_CONFIG) +
                        " -B " + quoted(out));
    EXPECT_EQ(made.status, 0) << made.text;
    // The first .deb found is unpacked and returned. If none is found, a failure is recorded and
    // an empty path is returned, which the test's ASSERT_FALSE stops on.
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
      if (entry.path().extension() != ".deb") continue;
      Output unpacked = shell("dpkg -x " + quoted(entry.path()) + " " + quoted(root));
      EXPECT_EQ(unpacked.status, 0) << unpacked.text;
      return entry.path();
    }
    ADD_FAILURE() << "no package in " << out << ":\n" << made.text;
    return {};
  }

  fs::path scratch_;
};

// Searches the whole screen, for texts whose row and column are not pinned.
bool showsAnywhere(const PtySession& s, const std::string& utf8) {
  return s.screenText().find(utf8) != std::string::npos;
}

// The games where Debian puts them; from an empty directory the installed nooselet finds the
// installed list, plays a word and keeps its Top Ten in the player's own folder under HOME,
// leaving the current directory empty.
TEST_F(InstalledPackage, HoldsTheGamesAndNooseletPlaysFromAnEmptyDirectory) {
  const fs::path root = scratch_ / "root";
  const fs::path deb = makeAndUnpack(root);
  ASSERT_FALSE(deb.empty());

  // dpkg-deb -f prints each field as "Name: value" on its own line; Depends is only checked to
  // begin with libc6.
  Output fields = shell("dpkg-deb -f " + quoted(deb) + " Package Section Depends");
  EXPECT_NE(fields.text.find("Package: gallows\n"), std::string::npos) << fields.text;
  EXPECT_NE(fields.text.find("Section: games\n"), std::string::npos) << fields.text;
  EXPECT_NE(fields.text.find("Depends: libc6"), std::string::npos) << fields.text;

  for (const std::string& program : programs()) {
    EXPECT_TRUE(fs::is_regular_file(root / "usr/games" / program))
        << program << " (a build directory first configured before the games went to games/ "
        << "keeps bin: cmake -DCMAKE_INSTALL_BINDIR=games)";
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/man/man6" / (program + ".6.gz"))) << program;
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/applications" / (program + ".desktop")))
        << program;
  }
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/games/gallows/NOOSELET.LST"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/doc/gallows/README.md"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/doc/gallows/copyright"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/icons/hicolor/scalable/apps/gallows.svg"));
  EXPECT_TRUE(fs::is_regular_file(root / "usr/share/icons/hicolor/48x48/apps/gallows.png"));

  const fs::path home = scratch_ / "home";
  // HOME points into the scratch directory and XDG_DATA_HOME is empty, so the scores are expected
  // under HOME/.local/share, where the check below reads them.
  Launch launch = usual({{"GALLOWS_SEED", "2026"}, {"HOME", home.string()}, {"XDG_DATA_HOME", ""}});
  // An empty map, as in partyLaunch, starts the program in a directory with no files, so the word
  // list can come only from the installed tree.
  launch.files = std::map<std::string, std::string>{};
  PtySession s((root / "usr/games/nooselet").string(), launch);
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
  // All 26 letters are listed, so the word ends solved or hung before they run out; the loop stops
  // as soon as the end-of-word prompt shows.
  for (char letter : std::string("ETAOINSHRDLUCMFWYPVBGKJQXZ")) {
    if (atPrompt()) break;
    // The program must have read more bytes than before the key and be waiting again before the
    // next letter is typed, so each key is handled in turn.
    const long long before = s.bytesRead();
    s.type(std::string(1, letter));
    ASSERT_TRUE(s.waitFor([&] { return s.bytesRead() > before && s.waitingForKey(); }))
        << s.screenText();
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
  // Counts CRLF pairs; the Top Ten file must hold 50 lines after one game.
  for (std::size_t at = 0; (at = scores.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 50u) << scores;

  s.type(" ");
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  // i from the menu must end the program with exit status 0.
  s.type("i");
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace e2e
