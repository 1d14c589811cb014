/*
 * Checks drawHanging after an eleventh miss for both editions. hangCat builds the scene and clears
 * the recorded shots and tones, so only the hanging is recorded. The tests compare the end screen
 * with a golden file, follow the remark and the trapdoor through the frames, and read the limb
 * positions with limbs. They also compare the total time and tones with and without sound and with
 * reduced motion.
 */
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "play/board.hpp"
#include "play/hanging.hpp"
#include "play/stages.hpp"
#include "play_pc.hpp"
#include "tone_log.hpp"

namespace {

using namespace playtest;
using namespace kit::colour;

// The eleventh miss of CAT with C found: stage 10 on the board and a remark on row 8.
void hangCat(PlayPc& pc, const Edition& edition) {
  // CAT with C found, all stages drawn and the children's or party remark quips[4] written in
  // yellow at (7, 8), with white restored before drawHanging.
  play::drawBoard(3);
  play::showLetter(3, 1, 'C');
  for (int n = 1; n <= play::kStages; ++n) play::drawStage(n);
  kit::setColour(yellow);
  platform::gotoXY(7, 8);
  platform::writeText(edition.style->quips[4]);
  kit::setColour(white);
  pc.shots.clear();
  pc.pc.clearTones();
  play::drawHanging("CAT", "ANN", *edition.style);
}

TEST(Hanging, LeavesTheFigureHangingThroughTheOpenTrapdoor) {
  for (const Edition& edition : {kParty, kKids}) {
    SCOPED_TRACE(edition.name);
    PlayPc pc(edition, true);
    hangCat(pc, edition);
    // Compares the screen with the stored golden image named "hanging".
    expectScreen(pc.pc, "hanging");

    // The open trapdoor leaves a gap in the floor from column 33 to 45, with the legs hanging
    // through it at 38 and 40.
    EXPECT_EQ(rowNow(17), line({{29, "▓▓▓▓"}, {38, "▒ ▒"}, {46, "▓▓▓▓▓▓"}}));
    for (int col : {29, 32, 46, 51}) EXPECT_EQ(pc.pc.attrAt(col, 17), onBlue(yellow)) << col;
    for (int col : {38, 40}) EXPECT_EQ(pc.pc.attrAt(col, 17), onBlue(magenta)) << col;
    for (int row : {10, 11, 12}) {
      EXPECT_EQ(pc.pc.attrAt(36, row), onBlue(lightRed));
      EXPECT_EQ(pc.pc.attrAt(42, row), onBlue(lightRed));
    }
    for (int row : {13, 14, 15, 16}) {
      EXPECT_EQ(pc.pc.attrAt(38, row), onBlue(magenta));
      EXPECT_EQ(pc.pc.attrAt(40, row), onBlue(magenta));
    }
    EXPECT_EQ(rowNow(18), line({{32, "You are hung, ANN"}}));
    EXPECT_EQ(pc.pc.attrAt(32, 18), onBlue(white));
    EXPECT_EQ(platform::textAttr(), onBlue(white));
  }
}

TEST(Hanging, TheRemarkStaysUntilTheMessage) {
  PlayPc pc(kKids, true);
  hangCat(pc, kKids);
  ASSERT_FALSE(pc.shots.empty());
  for (const Shot& shot : pc.shots) {
    // The remark must stand in every frame of the hanging; it is blanked only at the end.
    ASSERT_EQ(textOf(shot.frame, 7, 8, 17), "Gulp! Gasp!      ") << "at " << shot.at;
  }
  EXPECT_EQ(pc.pc.text(7, 8, 17), std::string(17, ' '));
}

TEST(Hanging, TheWordIsShownAndTheTrapdoorOpensAfter125Ms) {
  PlayPc pc(kParty, false);
  hangCat(pc, kParty);
  ASSERT_GE(pc.shots.size(), 2u);
  const Shot& first = pc.shots[0];
  // At 0 ms the whole word is revealed while the floor is still closed; 125 ms later the gap
  // opens.
  EXPECT_EQ(first.at, 0);
  EXPECT_EQ(rowOf(first.frame, 20), line({{38, "C A T"}}));
  EXPECT_EQ(rowOf(first.frame, 17), line({{29, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"}}));
  const Shot& open = pc.shots[1];
  EXPECT_EQ(open.at, 125);
  EXPECT_EQ(rowOf(open.frame, 17), line({{29, "▓▓▓▓"}, {46, "▓▓▓▓▓▓"}}));
}

// Each limb is D (diagonal, as the stages draw it), S (straight down) or ? (neither).
std::string limbs(const platform::Frame& frame) {
  struct Limb {
    std::vector<std::pair<int, int>> diagonal, straight;
  };
  const Limb all[] = {
      {{{36, 10}, {35, 11}, {34, 12}}, {{36, 10}, {36, 11}, {36, 12}}},
      {{{42, 10}, {43, 11}, {44, 12}}, {{42, 10}, {42, 11}, {42, 12}}},
      {{{38, 13}, {37, 14}, {36, 15}, {35, 16}}, {{38, 13}, {38, 14}, {38, 15}, {38, 16}}},
      {{{40, 13}, {41, 14}, {42, 15}, {43, 16}}, {{40, 13}, {40, 14}, {40, 15}, {40, 16}}},
  };
  auto only = [&](const auto& on, const auto& off) {
    for (auto [c, r] : on) {
      if (frame.at(c, r).glyph == ' ') return false;
    }
    for (auto [c, r] : off) {
      bool shared = false;
      // The shared top cell may be drawn whichever way the limb points.
      for (auto cell : on) shared = shared || cell == std::pair{c, r};
      if (!shared && frame.at(c, r).glyph != ' ') return false;
    }
    return true;
  };
  std::string out;
  for (const Limb& limb : all) {
    // Letters follow the order of all: left arm and right arm on rows 10 to 12, then left leg and
    // right leg on rows 13 to 16.
    out += only(limb.diagonal, limb.straight)   ? 'D'
           : only(limb.straight, limb.diagonal) ? 'S'
                                                : '?';
  }
  return out;
}

TEST(Hanging, FiveSwingsOfEveryLimbThenAllHangStraight) {
  // The limbs at each 35 ms wait of a pass: arms out and back, legs out, legs back.
  const std::vector<std::string> pass = {"SDDD", "DDDD", "DSDD", "DDDD", "DDSD", "DDSS", "DDDS"};
  // In the last pass the limbs straighten one after another and stay straight.
  const std::vector<std::string> lastPass = {"SDDD", "SDDD", "SSDD", "SSDD", "SSSD"};
  for (const Edition& edition : {kParty, kKids}) {
    SCOPED_TRACE(edition.name);
    PlayPc pc(edition, true);
    hangCat(pc, edition);
    std::vector<std::string> expected;
    for (int p = 1; p <= 5; ++p) {
      expected.insert(expected.end(), pass.begin(), pass.end());
      if (edition.style == &kids::kEdition.play)
        expected.push_back("DDDD");  // the children's extra 35 ms
    }
    expected.insert(expected.end(), lastPass.begin(), lastPass.end());

    std::vector<std::string> swing;
    // Frames are collected from the first one that is not all diagonal; after that every frame is
    // kept, including all-diagonal ones.
    bool swinging = false;
    for (const Shot& shot : pc.shots) {
      std::string now = limbs(shot.frame);
      swinging = swinging || now != "DDDD";
      if (swinging) swing.push_back(now);
    }
    EXPECT_EQ(swing, expected);
    // When the hanging ends, all four limbs hang straight.
    EXPECT_EQ(limbs(platform::pc.screen), "SSSS");
  }
}

TEST(Hanging, WithMotionReducedTheLimbsMoveOnceInTheSameTime) {
  for (const Edition& edition : {kParty, kKids}) {
    SCOPED_TRACE(edition.name);
    platform::Millis movingTime = 0;
    {
      PlayPc moving(edition, false);
      hangCat(moving, edition);
      movingTime = moving.pc.clock();
    }
    PlayPc still(edition, false, {.motionReduced = true});
    hangCat(still, edition);
    std::vector<std::string> swing;
    for (const Shot& shot : still.shots) {
      std::string now = limbs(shot.frame);
      // Consecutive equal states are merged, so each change of the limbs is counted once.
      if (now != "DDDD" && (swing.empty() || swing.back() != now)) swing.push_back(now);
    }
    // The last pass only: each limb straightened once, none swung back.
    EXPECT_EQ(swing, (std::vector<std::string>{"SDDD", "SSDD", "SSSD"}));
    EXPECT_EQ(limbs(platform::pc.screen), "SSSS");
    // Reduced motion skips the swinging but not the time it takes.
    EXPECT_EQ(still.pc.clock(), movingTime);
  }
}

struct TimingCase {
  const Edition* edition;
  bool soundOn;
  int fallPauseMs;  // between the trapdoor sound and the falling tone
  double total;     // ms on the virtual clock
};

TEST(Hanging, TonesAndLengthWithAndWithoutSound) {
  // Trapdoor wait 125, trapdoor sound 35 or 500, pause 125 or 500, fall 672 or 500, and the swing:
  // 5 passes of 7 (party) or 8 (children's) waits of 35 ms and a last pass of 5.
  const TimingCase cases[] = {
      {&kParty, true, 125, 125 + 35 + 125 + 672 + 1400},
      {&kKids, true, 500, 125 + 35 + 500 + 672 + 1575},
      {&kParty, false, 125, 125 + 500 + 125 + 500 + 1400},
      {&kKids, false, 500, 125 + 500 + 500 + 500 + 1575},
  };
  // Party with sound: 125 + 35 + 125 + 672 + 5 × 7 × 35 + 5 × 35 = 2357 ms. The children's edition
  // has an eight-wait pass (1575 ms of swing) and a 500 ms pause, giving 2907 ms.
  EXPECT_EQ(cases[0].total, 2357);
  EXPECT_EQ(cases[1].total, 2907);
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(std::string(c.edition->name) + (c.soundOn ? " with sound" : " silent"));
    PlayPc pc(*c.edition, c.soundOn);
    hangCat(pc, *c.edition);
    EXPECT_EQ(pc.pc.clock(), c.total);

    ToneLog expected;
    if (c.soundOn) {
      // The trapdoor sound is 2000 Hz for 10 ms then 1000 Hz for 25 ms, which is the 35 ms in the
      // totals.
      expected.wait(125).tone(2000, 10).tone(1000, 25).silence();
      // The fall descends from 1000 to 50 Hz by 10 in 96 steps of 7 ms, which is 672 ms.
      expected.wait(c.fallPauseMs).sweep(1000, 50, -10, 7).silence();
      // Two trapdoor tones and a silence, 96 falling tones, and a final silence; the waits add no
      // tones.
      ASSERT_EQ(expected.tones.size(), 3u + 96u + 1u);
    }
    EXPECT_EQ(pc.pc.tones(), expected.tones);
  }
}

}  // namespace
