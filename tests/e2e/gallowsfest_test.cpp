#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>

#include "nooselet_session.hpp"

namespace e2e {
namespace {

// gallowsfest at its menu, waiting for a choice, in a directory of its own with no files.
bool atPartyMenu(PtySession& s) {
  return s.waitForText(28, 4, "Gallowsfest Options Menu") &&
         s.waitForText(30, 23, "Games For Good Company") &&
         s.waitFor([&] { return s.waitingForKey(); });
}

Launch partyLaunch() {
  Launch launch = usual();
  launch.files = std::map<std::string, std::string>{};
  launch.args = {"IGNORED.LST"};  // it takes no arguments
  return launch;
}

TEST(Gallowsfest, MenuChoicesAndFarewellWithExitCodeZero) {
  PtySession s(GALLOWSFEST, partyLaunch());
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
  EXPECT_EQ(s.foreground(28, 4), kLightGreen);
  EXPECT_EQ(s.background(1, 1), kBlue);
  EXPECT_EQ(s.text(41, 15, 3), "OFF");
  EXPECT_FALSE(s.cursorVisible());

  // Refused: with no waits the message is gone as soon as it is shown, and the menu drawn again.
  long long read = s.bytesRead();
  s.type("3");
  ASSERT_TRUE(s.waitFor([&] { return s.bytesRead() > read && s.waitingForKey(); }));
  EXPECT_TRUE(s.waitForText(21, 11, "║    <3> View Previous Scores         ║")) << s.screenText();

  s.type("5");
  ASSERT_TRUE(s.waitForText(41, 15, "ON ")) << s.screenText();
  ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); }));

  s.type("6");
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value()) << s.screenText();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(s.text(33, 6, 11), "Gallowsfest");
  EXPECT_EQ(s.foreground(33, 6), kYellow);
  EXPECT_EQ(s.text(23, 9, 35), "I hope you have enjoyed the program");
  EXPECT_EQ(s.background(23, 9), kTerminalOwn);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 14);
  expectGivenBack(s);
  EXPECT_TRUE(std::filesystem::is_empty(s.directory())) << "it writes no files";
}

}  // namespace
}  // namespace e2e
