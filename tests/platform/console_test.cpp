/*
 * Checks the DOS-style console calls in platform against HeadlessPc, an in-memory PC whose screen,
 * clock, key input, presents, pauses and tones the tests read back. Each test builds a HeadlessPc
 * before calling platform functions and reads state both from it and from the global platform::pc.
 * The Console tests cover windows, cursor moves, clearing and attributes; the Timeline tests cover
 * how delays move the virtual clock and when frames are presented or a pause is counted; the last
 * two cover the key queue and CP437 literals.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "platform/types/cp437.hpp"

using platform::headless::HeadlessPc;
using platform::operator""_cp;

TEST(Console, WritesWrapAtTheWindowEdgeAndScrollAtItsBottom) {
  HeadlessPc pc;
  // Columns 6 to 10 and rows 3 to 4: a window five wide and two high.
  platform::setWindow(6, 3, 10, 4);
  platform::writeText("abcdefghijklm");
  // Two rows of five: the third row scrolled the first away.
  EXPECT_EQ(pc.text(6, 3, 5), "fghij");
  EXPECT_EQ(pc.text(6, 4, 5), "klm  ");
  // whereX and whereY are relative to the window: after "klm" on its second row the cursor is at
  // 4, 2.
  EXPECT_EQ(platform::whereX(), 4);
  EXPECT_EQ(platform::whereY(), 2);
  EXPECT_EQ(pc.text(1, 3, 5), "     ");
}

TEST(Console, MovesOutsideTheWindowAreIgnored) {
  HeadlessPc pc;
  platform::setWindow(6, 3, 75, 21);
  platform::gotoXY(2, 2);
  // Column 71 lies past the window's 70 columns, row 20 past its 19 rows, and column 0 before its
  // first, so all three moves are ignored.
  platform::gotoXY(71, 1);
  platform::gotoXY(1, 20);
  platform::gotoXY(0, 1);
  EXPECT_EQ(platform::whereX(), 2);
  EXPECT_EQ(platform::whereY(), 2);
  EXPECT_EQ(platform::pc.screen.cursorColumn, 7);
  // Absolute position of window cell 2, 2: column 6 + 2 - 1 = 7, row 3 + 2 - 1 = 4.
  EXPECT_EQ(platform::pc.screen.cursorRow, 4);
}

TEST(Console, ClearingFillsWithTheCurrentAttribute) {
  HeadlessPc pc;
  platform::writeText("keep");
  platform::setBackground(1);
  platform::setWindow(2, 1, 3, 1);
  // Clears only columns 2 and 3 of row 1, with background 1; column 1 keeps its terminal
  // background.
  platform::clearScreen();
  platform::setWindow(1, 1, 80, 25);
  EXPECT_EQ(pc.text(1, 1, 4), "k  p");
  EXPECT_EQ(platform::backgroundOf(pc.attrAt(2, 1)), 1);
  EXPECT_FALSE(platform::terminalBg(pc.attrAt(2, 1)));
  EXPECT_TRUE(platform::terminalBg(pc.attrAt(1, 1)));

  platform::gotoXY(3, 1);
  platform::clearToEndOfRow();
  // Columns 2 and 3 were already blank, so from column 3 the row ends with nothing but spaces
  // after the 'k'.
  EXPECT_EQ(pc.row(1), "k" + std::string(79, ' '));
}

TEST(Console, ControlBytesAreGlyphs) {
  HeadlessPc pc;
  platform::writeText("\x03\x0d\x0a\x1b"_cp);
  // Bytes that would be control codes print as glyphs and move the cursor: four glyphs leave it at
  // column 5.
  EXPECT_EQ(pc.text(1, 1, 4), "♥♪◙←");
  EXPECT_EQ(platform::whereX(), 5);
}

TEST(Console, ColoursKeepTheirOtherHalf) {
  HeadlessPc pc;
  platform::setBackground(1);
  platform::setForeground(14, true);
  platform::Attr a = platform::textAttr();
  EXPECT_EQ(platform::foregroundOf(a), 14);
  EXPECT_TRUE(platform::blinks(a));
  EXPECT_EQ(platform::backgroundOf(a), 1);
  platform::setForeground(15, false);
  EXPECT_FALSE(platform::blinks(platform::textAttr()));
  EXPECT_EQ(platform::backgroundOf(platform::textAttr()), 1);
}

TEST(Timeline, DelaysAddUpExactlyAndKeysTypedDuringThemWait) {
  HeadlessPc pc;
  pc.typeAt(300, 'x');
  // 96 delays of 7 ms add up to exactly 672 ms; the key typed at 300 waits in the queue.
  for (int i = 0; i < 96; ++i) platform::delay(7);
  EXPECT_EQ(pc.clock(), 672);
  EXPECT_TRUE(platform::keyPressed());
  EXPECT_EQ(platform::readKey(), 'x');
}

TEST(Timeline, ABlockingReadPresentsAndReanchorsTheTimeline) {
  HeadlessPc pc;
  pc.typeAt(5000, 'k');
  int presents = pc.presents();
  EXPECT_EQ(platform::readKey(), 'k');
  EXPECT_EQ(pc.presents(), presents + 1);
  platform::sound(440);
  // The read ended at 5000 and the tone is logged there, so the timeline continues from the read's
  // time.
  EXPECT_EQ(pc.tones().back().at, 5000);
}

TEST(Timeline, WithNoWaitsOnlyTheFramesThatCanBeSeenArePresented) {
  HeadlessPc pc;
  // At speed 0 the virtual clock stands still during delays.
  platform::pc.speed = 0;
  int presents = pc.presents();
  // The virtual clock stands still: after the first, no frame lasts long enough to be seen.
  for (int i = 0; i < 50; ++i) platform::delay(7);
  EXPECT_EQ(pc.presents(), presents + 1);
  pc.type("k");
  platform::readKey();
  EXPECT_EQ(pc.presents(), presents + 2);
  // A wait that takes time presents every time.
  platform::pc.speed = 1;
  platform::delay(1);
  platform::delay(1);
  // Each of the two delays at speed 1 presents, two more than before.
  EXPECT_EQ(pc.presents(), presents + 4);
}

TEST(Timeline, AWaitOfAQuarterSecondOrMoreIsAPauseAtAnySpeed) {
  struct Case {
    double speed;
    int ms;
    bool pause;
  };
  // The quarter second is measured on the requested time, not the scaled one: 180 ms at speed 2 is
  // no pause and 500 ms at speed 0 is one.
  for (Case c : {Case{1, 250, true}, Case{1, 249, false}, Case{0, 500, true}, Case{0, 125, false},
                 Case{0.5, 300, true}, Case{2, 180, false}}) {
    HeadlessPc pc;
    platform::pc.speed = c.speed;
    // The first delay's present is done before presents is counted.
    platform::delay(1);
    int presents = pc.presents();
    platform::writeText("A");
    platform::delay(c.ms);
    EXPECT_EQ(pc.pauses(), c.pause ? 1 : 0) << c.speed << " x " << c.ms;
    // What a reader is to hear is on the device by then.
    if (c.pause) {
      EXPECT_EQ(pc.presents(), presents + 1) << c.speed << " x " << c.ms;
    }
  }
}

TEST(Keyboard, TheQueueIsBoundedAndKeepsExtendedPairsWhole) {
  platform::KeyQueue q;
  const std::uint8_t pair[] = {0, 72};
  int pushed = 0;
  while (q.push(pair)) ++pushed;
  // A pair takes two slots and is never split, so pairs fill the queue at half its capacity.
  EXPECT_EQ(pushed, platform::KeyQueue::kCapacity / 2);
  EXPECT_FALSE(q.pushCode('a'));
  EXPECT_EQ(q.pop(), 0);
  EXPECT_EQ(q.pop(), 72);
  EXPECT_TRUE(q.pushCode('a'));
  // After two pops there is room for 'a', and then one slot is left, too few for a pair.
  EXPECT_FALSE(q.push(pair));
}

TEST(Cp437, LiteralsConvertAtCompileTime) {
  // constexpr makes the conversion happen at compile time.
  constexpr std::string_view box = "╔═╗│▄░▒▓█♥é"_cp;
  EXPECT_EQ(box, "\xC9\xCD\xBB\xB3\xDC\xB0\xB1\xB2\xDB\x03\x82");
  EXPECT_EQ(platform::utf8FromCp437(box), "╔═╗│▄░▒▓█♥é");
}
