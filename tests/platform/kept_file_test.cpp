/*
 * Tests KeptFile, which reads a file through DosTextReader and replaces it with new lines written
 * as UTF-8 with CR LF. The fixture runs in a temporary directory; replace and opened each build a
 * fresh KeptFile, so each call holds the folder's lock only for itself. The cases cover keeping
 * the existing spelling and mode, symbolic links and who made them, refusals that must leave
 * things as they were, failures part way, the lock, and the removal of stale temporary files.
 */
#include "platform/kept_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/full_disk.hpp"
#include "tests/support/as_user.hpp"
#include "tests/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using platform::FileState;

const std::vector<std::string> kLines = {"Cr\x8Ame", "", "X"};
// kLines in CP437, written as UTF-8, with a CR LF after every line including the empty one.
const std::string kWritten = "Cr\xC3\xA8me\r\n\r\nX\r\n";

class KeptFileTest : public tests::InTempDirectory {
 protected:
  static bool replace(const char* name) { return platform::KeptFile(name).replace(kLines); }

  static FileState opened(const char* name) {
    platform::DosTextReader reader;
    return platform::KeptFile(name).open(reader);
  }

  static int entries(const fs::path& folder = ".") {
    // Counts a folder's entries, to show no temporary file is left behind.
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
  }

  static fs::perms permissionsOf(const char* name) { return fs::status(name).permissions(); }
};

TEST_F(KeptFileTest, ReplacesAsUtf8WithCrLfKeepingSpellingAndMode) {
  ASSERT_TRUE(replace("NEW.SCO"));
  EXPECT_EQ(readFile("NEW.SCO"), kWritten);

  writeFile("old.sco", "old");
  chmod("old.sco", 0640);
  ASSERT_TRUE(replace("OLD.SCO"));
  EXPECT_EQ(readFile("old.sco"), kWritten);
  EXPECT_FALSE(fs::exists("OLD.SCO")) << "the existing spelling is kept";
  EXPECT_EQ(permissionsOf("old.sco"), fs::perms(0640));
  // The two entries are NEW.SCO and old.sco.
  EXPECT_EQ(entries(), 2) << "no temporary file is left behind";
}

// A link is followed to the file it names, which is replaced in its own folder; the link stays.
TEST_F(KeptFileTest, FollowsSymbolicLinks) {
  fs::create_directories("keep/deeper");
  writeFile("keep/scores.txt", "old");
  writeFile("keep/deeper/real.txt", "old");
  chmod("keep/scores.txt", 0604);
  const struct {
    const char* what;
    std::string link;
    std::string target;  // what it points to, as written in the link
    std::string file;    // the file it names, from here
  } cases[] = {
      {"relative", "REL.SCO", "keep/scores.txt", "keep/scores.txt"},
      {"absolute", "ABS.SCO", directory() + "/keep/scores.txt", "keep/scores.txt"},
      {"relative to the link's folder", "keep/chain.sco", "deeper/real.txt",
       "keep/deeper/real.txt"},
      {"a chain of links", "CHAIN.SCO", "keep/chain.sco", "keep/deeper/real.txt"},
      {"to a file not there yet", "NEW.SCO", "keep/new.txt", "keep/new.txt"},
  };
  // Every link is made before any replace, so a chain finds the links it passes through.
  for (const auto& c : cases) fs::create_symlink(c.target, c.link);
  for (const auto& c : cases) {
    // Each target gets "old" again first, so each case proves its own write even where two cases
    // share a target.
    writeFile(c.file, "old");
    EXPECT_TRUE(replace(c.link.c_str())) << c.what;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.what;
    EXPECT_EQ(readFile(c.file), kWritten) << c.what;
  }
  EXPECT_EQ(permissionsOf("keep/scores.txt"), fs::perms(0604)) << "the target's mode";
  // keep holds scores.txt, deeper, chain.sco and new.txt; deeper holds only real.txt.
  EXPECT_EQ(entries("keep"), 4);
  EXPECT_EQ(entries("keep/deeper"), 1);
}

// A link is followed only when the player made it: whoever else did, a stranger in a shared
// folder or the owner of a folder the player was given, could aim the program at the player's
// files. Played as a user of its own, with links made by others.
TEST_F(KeptFileTest, FollowsOnlyThePlayersOwnLinks) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser plays as another user";
  constexpr uid_t kPlayer = 4141, kFolderOwner = 4242, kStranger = 4343;
  const struct {
    const char* name;
    mode_t mode;
  } folders[] = {{"sticky", 01777}, {"class", 0777}};
  for (const auto& f : folders) {
    fs::create_directory(f.name);
    ASSERT_EQ(chown(f.name, kFolderOwner, kFolderOwner), 0);
    chmod(f.name, f.mode);
  }
  fs::create_directory("mine");
  ASSERT_EQ(chown("mine", kPlayer, kPlayer), 0);
  // The player must be able to pass through the temporary directory.
  chmod(directory().c_str(), 0755);
  const struct {
    const char* what;
    const char* link;
    const char* to;    // as written in the link
    const char* file;  // where it leads, from here
    bool there;        // the file is there before
    uid_t maker;
    FileState opens;
    // As these rows show, only links the player made are followed; any other link opens as
    // unreadable and is not replaced, even when dangling, and a chain through a stranger's link
    // fails even if it starts at the player's own.
    bool replaced;
  } cases[] = {
      {"the player's", "sticky/OWN.SCO", "../mine/own.txt", "mine/own.txt", true, kPlayer,
       FileState::opened, true},
      {"the player's, dangling", "sticky/NEW.SCO", "../mine/new.txt", "mine/new.txt", false,
       kPlayer, FileState::missing, true},
      {"a stranger's", "sticky/NOTES.SCO", "../mine/notes.txt", "mine/notes.txt", true, kStranger,
       FileState::unreadable, false},
      {"a stranger's, dangling", "sticky/MADE.SCO", "../mine/made.txt", "mine/made.txt", false,
       kStranger, FileState::unreadable, false},
      {"the sticky folder owner's", "sticky/OWNER.SCO", "../mine/owner.txt", "mine/owner.txt", true,
       kFolderOwner, FileState::unreadable, false},
      {"the class folder owner's", "class/CLASS.SCO", "../mine/class.txt", "mine/class.txt", true,
       kFolderOwner, FileState::unreadable, false},
      {"the folder owner's, dangling", "class/LATER.SCO", "../mine/later.txt", "mine/later.txt",
       false, kFolderOwner, FileState::unreadable, false},
      {"the player's, through a stranger's", "sticky/CHAIN.SCO", "NOTES.SCO", "mine/notes.txt",
       true, kPlayer, FileState::unreadable, false},
  };
  for (const auto& c : cases) {
    if (c.there) {
      writeFile(c.file, "mine");
      ASSERT_EQ(chown(c.file, kPlayer, kPlayer), 0);
    }
    fs::create_symlink(c.to, c.link);
    // lchown sets the link's own owner, not its target's.
    ASSERT_EQ(lchown(c.link, c.maker, c.maker), 0);
  }
  std::optional<std::string> played = tests::asUser(kPlayer, directory(), [&] {
    std::string seen;
    for (const auto& c : cases) {
      // Per case, the FileState as one digit and '+' or '-' for the replace, so the results can
      // leave the other user's run as one string.
      seen += std::to_string(static_cast<int>(opened(c.link)));
      seen += replace(c.link) ? '+' : '-';
    }
    return seen;
  });
  if (!played) GTEST_SKIP() << "the player cannot reach the temporary folder";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    ASSERT_EQ(played->size(), 2 * std::size(cases));
    EXPECT_EQ((*played)[2 * i] - '0', static_cast<int>(c.opens));
    EXPECT_EQ((*played)[2 * i + 1] == '+', c.replaced);
    // The file is there afterwards only if it was before or replace created it.
    EXPECT_EQ(fs::exists(c.file), c.there || c.replaced);
    if (fs::exists(c.file)) {
      EXPECT_EQ(readFile(c.file), c.replaced ? kWritten : "mine");
    }
  }
}

// Each leaves the file (or what stands in its place) exactly as it was.
TEST_F(KeptFileTest, RefusesToReplaceWhatMustStay) {
  fs::create_directory("DIR.SCO");
  writeFile("READONLY.SCO", "old");
  chmod("READONLY.SCO", 0444);
  fs::create_symlink("/dev/null", "DEVICE.SCO");
  fs::create_symlink("LOOP.SCO", "LOOP.SCO");
  const struct {
    const char* what;
    const char* name;
  } cases[] = {
      {"a folder", "DIR.SCO"},
      {"a read-only file", "READONLY.SCO"},
      {"a link to a device", "DEVICE.SCO"},
      {"a loop of links", "LOOP.SCO"},
      {"in a folder not there", "NO/SUCH.SCO"},
  };
  for (const auto& c : cases) EXPECT_FALSE(replace(c.name)) << c.what;
  EXPECT_EQ(readFile("READONLY.SCO"), "old");
  EXPECT_EQ(permissionsOf("READONLY.SCO"), fs::perms(0444));
  EXPECT_TRUE(fs::is_symlink("DEVICE.SCO"));
  EXPECT_TRUE(fs::is_empty("DIR.SCO"));
  // DIR.SCO, READONLY.SCO, DEVICE.SCO and LOOP.SCO: nothing was added, not even the folder NO.
  EXPECT_EQ(entries(), 4);
}

TEST_F(KeptFileTest, AFullDiskLeavesTheOldFileWhole) {
  writeFile("KEEP.SCO", "old table\r\n");
  const std::vector<std::string> lines(50, std::string(16, 'n'));
  bool replaced = true;
  {
    tests::FullDisk full;
    // The replace runs while full is in scope, and the old contents and the single entry must
    // survive it.
    replaced = platform::KeptFile("KEEP.SCO").replace(lines);
  }
  EXPECT_FALSE(replaced);
  EXPECT_EQ(readFile("KEEP.SCO"), "old table\r\n");
  EXPECT_EQ(entries(), 1) << "no temporary file is left behind";
}

TEST_F(KeptFileTest, AReadOnlyFolderLeavesTheOldFileWhole) {
  // The superuser ignores the folder's write permission.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes in a read-only folder";
  fs::create_directory("ro");
  writeFile("ro/KEEP.SCO", "old");
  chmod("ro", 0555);
  EXPECT_FALSE(replace("ro/KEEP.SCO"));
  EXPECT_EQ(readFile("ro/KEEP.SCO"), "old");
  EXPECT_EQ(entries("ro"), 1);
}

TEST_F(KeptFileTest, OpensOnlyWhatCanBeRead) {
  fs::create_directory("DIR.SCO");
  fs::create_symlink("LOOP.SCO", "LOOP.SCO");
  writeFile("real.sco", "A\r\n");
  fs::create_symlink("real.sco", "LINK.SCO");
  EXPECT_EQ(opened("MISSING.SCO"), FileState::missing);
  EXPECT_EQ(opened("DIR.SCO"), FileState::unreadable);
  EXPECT_EQ(opened("LOOP.SCO"), FileState::unreadable);
  EXPECT_EQ(opened("LINK.SCO"), FileState::opened);
  EXPECT_EQ(opened("REAL.SCO"), FileState::opened);
}

TEST_F(KeptFileTest, HoldsTheFoldersLockWhileItLives) {
  // A separate descriptor for the folder, so its lock competes with the one KeptFile takes.
  int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  {
    platform::KeptFile kept("KEEP.SCO");
    // A non-blocking exclusive lock fails while kept lives and succeeds once it is destroyed.
    EXPECT_NE(flock(folder, LOCK_EX | LOCK_NB), 0) << "another program waits for it";
  }
  EXPECT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0);
  close(folder);
}

// A temporary file whose writer was killed goes at the next save; nothing else does, nor the
// temporary file of a writer still alive.
TEST_F(KeptFileTest, RemovesOnlyItsOwnStaleTemporaryFiles) {
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  // The reaped child's pid names a process that has ended.
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string gone = std::to_string(child);
  // The parent is still running.
  const std::string alive = std::to_string(getppid());
  // A name with the ended child's pid, or this process's own, and a six-character alphanumeric
  // suffix is stale.
  const std::vector<std::string> stale = {
      "KEEP.SCO.tmp-" + gone + "-a1B2c3",
      "KEEP.SCO.tmp-" + std::to_string(getpid()) + "-zzzzzz",
  };
  // Kept: a live pid, a suffix of five or seven characters or with punctuation, a pid that is
  // missing or not all digits, other suffixes and another file's name.
  const std::vector<std::string> kept = {
      "KEEP.SCO.tmp-" + alive + "-a1B2c3",
      "KEEP.SCO.tmp-" + gone + "-a1B2c",
      "KEEP.SCO.tmp-" + gone + "-a1B2c3x",
      "KEEP.SCO.tmp-x" + gone + "-a1B2c3",
      "KEEP.SCO.tmp--a1B2c3",
      "KEEP.SCO.tmp-" + gone + "-a1.2c3",
      "KEEP.SCO.bak",
      "OTHER.SCO.tmp-" + gone + "-a1B2c3",
      "KEEP.SCO.a1B2c3",
  };
  for (const std::string& name : stale) writeFile(name, "stale");
  for (const std::string& name : kept) writeFile(name, "kept");
  fs::create_directory("KEEP.SCO.tmp-" + gone + "-folder");
  ASSERT_TRUE(replace("KEEP.SCO"));
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
  // The kept names plus KEEP.SCO and the folder with a stale-looking name.
  EXPECT_EQ(entries(), static_cast<int>(kept.size()) + 2);
}

}  // namespace
