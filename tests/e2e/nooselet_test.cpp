#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "nooselet_session.hpp"
#include "random_keys.hpp"

namespace e2e {
namespace {

TEST(Nooselet, MenuAtItsCellsInItsColours) {
  PtySession s(nooseletPath(), usual());
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  EXPECT_EQ(s.foreground(25, 5), kLightGreen);
  EXPECT_EQ(s.background(25, 5), kBlue);
  EXPECT_EQ(s.text(11, 4, 3), "╔══");
  EXPECT_EQ(s.foreground(11, 4), kWhite);
  EXPECT_EQ(s.text(11, 8, 14), "║      <A> New");
  EXPECT_EQ(s.foreground(18, 8), kYellow);
  EXPECT_EQ(s.foreground(19, 8), kLightCyan);
  EXPECT_EQ(s.text(59, 12, 3), "OFF");
  EXPECT_EQ(s.foreground(59, 12), kLightRed);
  EXPECT_EQ(s.text(11, 20, 1), "╚");
  // The whole screen is blue, corners included, and the cursor is hidden.
  EXPECT_EQ(s.background(1, 1), kBlue);
  EXPECT_EQ(s.background(80, 25), kBlue);
  EXPECT_FALSE(s.cursorVisible());
}

TEST(Nooselet, ShowsWhatTheTerminalCanShow) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    Rgb blue;
    const char* corner;
    int videoMode;
  };
  const Case cases[] = {
      {"24-bit colour", {}, kBlue, "╔═", 3},
      {"256 colours (libvterm draws index 19 so)",
       {{"COLORTERM", ""}},
       Rgb{0x00, 0x00, 0x99},
       "╔═",
       3},
      {"NO_COLOR", {{"NO_COLOR", "1"}}, kTerminalOwn, "╔═", 7},
      {"no colours in a vt100", {{"TERM", "vt100"}, {"COLORTERM", ""}}, kTerminalOwn, "╔═", 7},
      {"outside a UTF-8 locale", {{"LANG", "C"}}, kBlue, "+-", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession s(nooseletPath(), usual(c.env));
    ASSERT_TRUE(atMenu(s)) << s.screenText();
    EXPECT_EQ(s.background(1, 1), c.blue);
    EXPECT_EQ(s.text(11, 4, 2), c.corner);
    // A monochrome display keeps the start attribute: the sound label is not coloured either.
    EXPECT_EQ(s.foreground(59, 12) == kTerminalOwn, c.videoMode == 7);
  }
}

TEST(Nooselet, HTurnsTheSoundLabel) {
  PtySession s(nooseletPath(), usual());
  ASSERT_TRUE(atMenu(s));
  s.type("h");
  ASSERT_TRUE(s.waitForText(59, 12, "ON ")) << s.screenText();
  EXPECT_EQ(s.foreground(59, 12), kLightGreen);
  // The label shows before the menu empties the keyboard: the next key waits for the menu.
  ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); }));
  s.type("H");
  ASSERT_TRUE(s.waitForText(59, 12, "OFF"));
  EXPECT_EQ(s.foreground(59, 12), kLightRed);
}

TEST(Nooselet, EscapeSaysFarewellAndGivesTheTerminalBack) {
  PtySession s(nooseletPath(), usual());
  ASSERT_TRUE(atMenu(s));
  s.type("\x1b");
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value()) << s.screenText();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(s.text(31, 6, 8), "Nooselet");
  EXPECT_EQ(s.foreground(31, 6), kYellow);
  EXPECT_EQ(s.text(23, 9, 35), "I hope you have enjoyed the program");
  // The farewell keeps the terminal's own background; the prompt comes at column 1, row 14.
  EXPECT_EQ(s.background(23, 9), kTerminalOwn);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 14);
  expectGivenBack(s);
}

TEST(Nooselet, EverySignalThatEndsItGivesTheTerminalBack) {
  struct Case {
    const char* name;
    const char* keys;  // typed at the menu, or empty to send the signal
    int signal;
  };
  const Case cases[] = {
      {"Ctrl-C", "\x03", SIGINT},
      {"Ctrl-\\", "\x1c", SIGQUIT},
      {"SIGTERM", "", SIGTERM},
      {"SIGHUP", "", SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession s(nooseletPath(), usual());
    ASSERT_TRUE(atMenu(s));
    if (*c.keys != '\0') {
      s.type(c.keys);
    } else {
      s.signal(c.signal);
    }
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << *status;
    expectGivenBack(s);
    // The menu stays on the screen where it was.
    EXPECT_EQ(s.text(25, 5, 21), "Nooselet Options Menu");
    EXPECT_EQ(s.cursorRow(), 25);
  }
}

// The program is its terminal's own session here, which the keyboard cannot stop: Ctrl-Z gives
// the terminal back and takes it again at once, and the program goes on.
TEST(Nooselet, CtrlZThatCannotStopGoesOn) {
  PtySession s(nooseletPath(), usual());
  ASSERT_TRUE(atMenu(s));
  s.type("\x1a");
  ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey() && !(s.modes().c_lflag & ECHO); }));
  s.type("h");
  ASSERT_TRUE(s.waitForText(59, 12, "ON ")) << s.screenText();
  EXPECT_EQ(s.text(25, 5, 21), "Nooselet Options Menu");
  EXPECT_FALSE(s.cursorVisible());
}

TEST(Nooselet, KilledInTheMiddleOfTheTitleBox) {
  PtySession s(nooseletPath(), usual({{"GALLOWS_SPEED", "1"}}));
  ASSERT_TRUE(s.waitForText(36, 6, "Nooselet")) << s.screenText();
  s.signal(SIGTERM);
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
  expectGivenBack(s);
}

TEST(Nooselet, RefusesWhatIsNotATerminal) {
  struct Case {
    const char* name;
    Launch launch;
  };
  Launch piped = usual();
  piped.stdoutToPipe = true;
  const Case cases[] = {
      {"standard output to a pipe", piped},
      {"TERM dumb", usual({{"TERM", "dumb"}})},
      {"TERM unset", usual({{"TERM", ""}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession s(nooseletPath(), c.launch);
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    // One line on standard error, the terminal untouched.
    EXPECT_NE(s.text(1, 1, 80).find("nooselet: "), std::string::npos) << s.screenText();
    EXPECT_EQ(s.text(1, 2, 80), std::string(80, ' '));
    EXPECT_EQ(s.cursorRow(), 2);
    EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
    if (c.launch.stdoutToPipe) {
      EXPECT_EQ(s.pipedOutput(), "");
    }
  }
}

bool asksForRoom(PtySession& s) {
  return s.waitFor([&] {
    return s.screenText().find("Please make the window at least 80 x 25") != std::string::npos;
  });
}

TEST(Nooselet, TooSmallAsksForRoomAndGoesOnWhenEnlarged) {
  Launch small = usual();
  small.columns = 60;
  small.rows = 20;
  PtySession s(nooseletPath(), small);
  ASSERT_TRUE(asksForRoom(s)) << s.screenText();
  s.resize(80, 25);
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  // Made small at the menu, a key typed behind the message is read and dropped: it never acts on
  // a screen the player cannot see, and the next one acts once the menu shows again.
  s.resize(79, 25);
  ASSERT_TRUE(asksForRoom(s)) << s.screenText();
  ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); }));
  const long long readBefore = s.bytesRead();
  s.type("h");
  ASSERT_TRUE(s.waitFor([&] { return s.bytesRead() > readBefore && s.waitingForKey(); }));
  s.resize(100, 30);
  ASSERT_TRUE(atMenu(s)) << s.screenText();
  EXPECT_NE(s.text(59, 12, 3), "ON ");
  s.type("h");
  ASSERT_TRUE(s.waitForText(59, 12, "ON ")) << s.screenText();
  EXPECT_EQ(s.text(25, 5, 21), "Nooselet Options Menu");
  EXPECT_EQ(s.background(1, 1), kBlue);
  EXPECT_EQ(s.background(81, 1), kTerminalOwn);
}

TEST(Nooselet, AMegabyteOfRandomInputChangesNothing) {
  PtySession s(nooseletPath(), usual());
  ASSERT_TRUE(atMenu(s));
  const std::string menu = s.screenText();
  long before = memoryKilobytes(s.pid(), "VmRSS");
  ASSERT_TRUE(s.paste(randomKeys(1 << 20, "ABCDEFGHIabcdefghi")));
  // Keys that do not fit the keyboard buffer are dropped: H waits until all is handled.
  ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); }));
  s.type("h");
  ASSERT_TRUE(s.waitForText(59, 12, "ON ")) << s.screenText();
  std::string after = s.screenText();
  after.replace(after.find("ON "), 3, "OFF");
  EXPECT_EQ(after, menu);
  EXPECT_LT(memoryKilobytes(s.pid(), "VmRSS") - before, 4096);
}

}  // namespace
}  // namespace e2e
