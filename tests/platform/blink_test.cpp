/*
 * Tests the blink helpers. blinkShownAt says whether blinking cells show at a time in
 * milliseconds: shown in the first kBlinkHalfMs of each cycle and hidden in the second.
 * nextBlinkChange gives the next half-cycle boundary after a time. blinkHidden builds the
 * hidden-half frame, and hasBlink tells whether a frame needs blinking at all.
 */
#include "platform/ansi/blink.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::ansi {
namespace {

TEST(Blink, HalvesOfTheVgaCycleOnTheClock) {
  EXPECT_TRUE(blinkShownAt(0));
  EXPECT_TRUE(blinkShownAt(kBlinkHalfMs - 0.01));
  // The boundary itself already belongs to the hidden half.
  EXPECT_FALSE(blinkShownAt(kBlinkHalfMs));
  EXPECT_TRUE(blinkShownAt(2 * kBlinkHalfMs + 1));
  EXPECT_DOUBLE_EQ(nextBlinkChange(0), kBlinkHalfMs);
  EXPECT_DOUBLE_EQ(nextBlinkChange(kBlinkHalfMs), 2 * kBlinkHalfMs);
  // A large clock value still lands on the next multiple of the half cycle.
  EXPECT_DOUBLE_EQ(nextBlinkChange(1e7 + 1),
                   (std::floor((1e7 + 1) / kBlinkHalfMs) + 1) * kBlinkHalfMs);
}

TEST(Blink, HiddenHalfKeepsOnlyTheBackgroundOfBlinkingCells) {
  Frame frame;
  // 0x8E | 0x10 = 0x9E: blink bit set, yellow on blue.
  frame.at(3, 2) = {'A', 0x8E | 0x10};  // blinking yellow on blue
  frame.at(4, 2) = {'B', 0x1E};
  frame.cursorColumn = 5;
  EXPECT_TRUE(hasBlink(frame));
  Frame hidden = blinkHidden(frame);
  // The blinking cell keeps its attribute but shows a blank, so only its background is seen. Cells
  // without blink and the cursor are untouched.
  EXPECT_EQ(hidden.at(3, 2), (Cell{' ', 0x9E}));
  EXPECT_EQ(hidden.at(4, 2), frame.at(4, 2));
  EXPECT_EQ(hidden.cursorColumn, 5);
  EXPECT_FALSE(hasBlink(blinkHidden(Frame{})));
}

}  // namespace
}  // namespace platform::ansi
