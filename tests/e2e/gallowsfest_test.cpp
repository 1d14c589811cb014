#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gallowsfest_session.hpp"
#include "random_keys.hpp"

namespace e2e {
namespace {

TEST(Gallowsfest, MenuAtItsCellsRefusingChoiceThreeAndTurningTheSoundLabel) {
  PtySession s(gallowsfestPath(), partyLaunch());
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
  EXPECT_EQ(s.foreground(28, 4), kLightGreen);
  EXPECT_EQ(s.text(21, 3, 3), "╔══");
  EXPECT_EQ(s.foreground(21, 3), kWhite);
  EXPECT_EQ(s.text(21, 7, 39), "║    <1> Same Players and New Game    ║");
  EXPECT_EQ(s.foreground(26, 7), kYellow);
  EXPECT_EQ(s.foreground(27, 7), kLightCyan);
  EXPECT_EQ(s.text(21, 15, 23), "║    <5> Turn Sound OFF");
  EXPECT_EQ(s.foreground(41, 15), kLightRed);
  EXPECT_EQ(s.text(21, 20, 39), "║         Press Choice  <1-6>         ║");
  EXPECT_EQ(s.text(57, 21, 3), "══╝");
  EXPECT_EQ(s.background(1, 1), kBlue);
  EXPECT_EQ(s.background(80, 25), kBlue);
  EXPECT_FALSE(s.cursorVisible());

  // No scores yet: with no waits the refusal is gone as soon as it is shown, and the menu is
  // drawn again over it as it was.
  const std::string menu = s.screenText();
  ASSERT_TRUE(s.typeAndWait("3"));
  EXPECT_TRUE(s.waitFor([&] { return s.screenText() == menu; })) << s.screenText();

  s.type("5");
  ASSERT_TRUE(s.waitForText(41, 15, "ON ")) << s.screenText();
  EXPECT_EQ(s.foreground(41, 15), kLightGreen);
  ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); }));
  s.type("5");
  ASSERT_TRUE(s.waitForText(41, 15, "OFF")) << s.screenText();
}

TEST(Gallowsfest, ChoiceSixSaysFarewellAndGivesTheTerminalBack) {
  PtySession s(gallowsfestPath(), partyLaunch());
  ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
  s.type("6");
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value()) << s.screenText();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(s.text(33, 6, 11), "Gallowsfest");
  EXPECT_EQ(s.foreground(33, 6), kYellow);
  EXPECT_EQ(s.text(23, 9, 35), "I hope you have enjoyed the program");
  EXPECT_EQ(s.foreground(23, 9), kLightGreen);
  // The farewell stands on the terminal's own background; the prompt comes at column 1, row 14.
  EXPECT_EQ(s.background(23, 9), kTerminalOwn);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 14);
  expectGivenBack(s);
  // It wrote nothing: the directory it ran in is as empty as it was given.
  EXPECT_TRUE(std::filesystem::is_empty(s.directory()));
}

// A megabyte of random keys pasted where the program waits for a choice or a name: what does not
// fit the keyboard buffer is dropped, memory stays bounded, and the program answers the next key.
TEST(Gallowsfest, AMegabyteOfRandomInputIsSurvivedEverywhere) {
  struct Case {
    const char* where;
    std::function<bool(PtySession&)> reach;  // from the menu
    const char* screenKeys;                  // the keys that screen acts on, kept out
    bool unchanged;                          // the screen stays as it was
    std::string answer;                      // typed after the flood
    std::function<bool(PtySession&)> answered;
  };
  const std::string erase(26, '\x7f');
  const Case cases[] = {
      {"the menu", [](PtySession&) { return true; }, "123456", true, "5",
       [](PtySession& s) { return s.waitForText(41, 15, "ON "); }},
      {"the count field",
       [](PtySession& s) {
         s.type("2");
         return atCountScreen(s);
       },
       "", false, erase + "3\r", atGiverScreen},
      {"the word-giver's name field",
       [](PtySession& s) {
         s.type("2");
         if (!atCountScreen(s)) return false;
         s.type("2\r");
         return atGiverScreen(s);
       },
       "", false, erase + "Gina\r",
       [](PtySession& s) {
         return waitsWith(
             s, [&] { return showsCentred(s, 6, "Please Enter Name of Player Number 1"); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    PtySession s(gallowsfestPath(), partyLaunch());
    ASSERT_TRUE(atPartyMenu(s)) << s.screenText();
    ASSERT_TRUE(c.reach(s)) << s.screenText();
    const std::string before = s.screenText();
    const long peakBefore = memoryKilobytes(s.pid(), "VmHWM");
    ASSERT_TRUE(s.paste(randomKeys(1 << 20, c.screenKeys)));
    ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); })) << s.screenText();
    if (c.unchanged) {
      EXPECT_EQ(s.screenText(), before);
    }
    s.type(c.answer);
    ASSERT_TRUE(c.answered(s)) << s.screenText();
    EXPECT_LT(memoryKilobytes(s.pid(), "VmHWM") - peakBefore, 4096);
  }
}

}  // namespace
}  // namespace e2e
