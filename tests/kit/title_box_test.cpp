/*
 * Tests the animated title box for both programs. The total time spent waiting, the 1800 Hz ticks
 * and their moments, the final screens in colour and in monochrome, and the colours of the frame,
 * title and banner are all checked. A last test checks the small signature, which draws the same
 * banner and tagline at once, with no waits or sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kids/edition.hpp"
#include "kit/signature.hpp"
#include "kit/title_box.hpp"
#include "kit_fixture.hpp"
#include "party/edition.hpp"
#include "platform/pc.hpp"
#include "tests/support/golden.hpp"

TEST(TitleBox, FinalScreensAndLengths) {
  struct Case {
    const kit::KitStyle* style;
    const char* screen;
    double length;  // the sum of its waits
    int ticks;
    int videoMode;  // 7: monochrome, where every cell keeps the start attribute
  };
  // Gallowsfest takes 12580 ms with no ticks; nooselet takes 11073 ms with 22 ticks. The
  // monochrome runs keep the same timing.
  const Case cases[] = {{&party::kEdition.kit, "title_box_gallowsfest", 12580, 0, 3},
                        {&kids::kEdition.kit, "title_box_nooselet", 11073, 22, 3},
                        {&party::kEdition.kit, "title_box_gallowsfest_mono", 12580, 0, 7},
                        {&kids::kEdition.kit, "title_box_nooselet_mono", 11073, 22, 7}};
  for (const Case& c : cases) {
    KitFixture f(*c.style, true, c.videoMode);
    platform::clearScreen();
    kit::showTitleBox();
    expectScreen(f.pc, c.screen);
    // The clock is exactly the sum of the waits, since nothing else advances it.
    EXPECT_EQ(f.pc.clock(), c.length) << c.screen;
    // Only tones at 1800 Hz count as ticks.
    auto ticks = std::count_if(f.pc.tones().begin(), f.pc.tones().end(),
                               [](const platform::headless::Tone& t) { return t.hz == 1800; });
    EXPECT_EQ(ticks, c.ticks) << c.screen;
    // In colour the text colour is left at 15; in monochrome every cell must keep the start
    // attribute.
    if (c.videoMode != 7) {
      EXPECT_EQ(platform::foregroundOf(platform::textAttr()), 15);
      continue;
    }
    for (int row = 1; row <= platform::kRows; ++row) {
      for (int col = 1; col <= platform::kColumns; ++col)
        ASSERT_EQ(f.pc.attrAt(col, row), platform::kTerminalColours) << col << "," << row;
    }
  }
}

// Nooselet ticks at 1000 ms, then 509 ms later after "By", and 509 ms later after the heart.
// Banner letters follow from 2027 at 125 ms per cell, and 9 ms per letter. The second heart is at
// 2027 + 3875 + 126 = 6028, and the first tagline word at 6028 + 509 = 6537.
TEST(TitleBox, NooseletTicksFollowTheLinesHeartsLettersAndWords) {
  KitFixture f(kids::kEdition.kit);
  kit::showTitleBox();
  std::vector<double> tickTimes;
  for (const auto& t : f.pc.tones()) {
    if (t.hz == 1800) tickTimes.push_back(t.at);
  }
  ASSERT_EQ(tickTimes.size(), 22u);
  EXPECT_EQ(tickTimes[0], 1000);                       // after the maker's line
  EXPECT_EQ(tickTimes[1], 1509);                       // after "By"
  EXPECT_EQ(tickTimes[2], 2018);                       // after the first heart
  EXPECT_EQ(tickTimes[3], 2027 + 2 * 125);             // "Q", after two blanks
  EXPECT_EQ(tickTimes[17], 2027 + 31 * 125 + 14 * 9);  // after the second heart
  EXPECT_EQ(tickTimes[18], tickTimes[17] + 9 + 500);   // after the first tagline word
}

TEST(TitleBox, ColoursOfFrameTitleAndBanner) {
  KitFixture f(kids::kEdition.kit);
  kit::showTitleBox();
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(21, 4)), 10);
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(59, 12)), 10);
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(36, 6)), 11);
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(33, 8)), 15);
  // Both hearts of the banner share one colour, and the letters between them take another.
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(24, 21)), 12);
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(56, 21)), 12);
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(27, 21)), 15);
  EXPECT_EQ(f.pc.text(24, 21, 33), "♥  Q U I L L B R O O K W E L L  ♥");
}

// No clock time and no tones, so the signature has no waits. The banner takes row 22 and the
// tagline row 23 from column 30.
TEST(SmallSignature, DrawnAtOnceInTitleCase) {
  KitFixture f(party::kEdition.kit);
  kit::smallSignature();
  EXPECT_EQ(f.pc.clock(), 0);
  EXPECT_TRUE(f.pc.tones().empty());
  EXPECT_EQ(f.pc.text(24, 22, 33), "♥  Q U I L L B R O O K W E L L  ♥");
  EXPECT_EQ(f.pc.text(30, 23, int(kit::kTaglineTitle.size())), kit::kTaglineTitle);
}
