/*
 * Checks drawRescue after CAT is solved with a given number of misses already drawn. rescueCat
 * builds that scene and clears the recorded shots and tones. The tests check the end picture
 * against golden files per edition and that the gallows area holds only the figure. They also
 * check the base row, the fanfare tones and total time, and that the picture is complete before
 * any wait.
 */
#include <string>

#include "play/board.hpp"
#include "play/rescue.hpp"
#include "play/stages.hpp"
#include "play_pc.hpp"
#include "tone_log.hpp"

namespace {

using namespace playtest;
using namespace kit::colour;

// CAT solved by ANN after the given number of misses, with a remark on row 8.
void rescueCat(PlayPc& pc, const Edition& edition, int misses) {
  play::drawBoard(3);
  // Reveals all three letters, then draws the first misses stages; the party remark quips[0] is
  // left on row 8.
  for (int i = 1; i <= 3; ++i) play::showLetter(3, i, "CAT"[i - 1]);
  for (int n = 1; n <= misses; ++n) play::drawStage(n);
  platform::gotoXY(7, 8);
  platform::writeText(edition.style->quips[0]);
  pc.shots.clear();
  pc.pc.clearTones();
  play::drawRescue(3, "ANN", *edition.style);
}

// Rows 4 to 16 of the gallows area, where only the figure may stand after a rescue.
std::string gallowsArea() {
  // Collects rows 4 to 16 of the current screen, one line per row.
  std::string area;
  for (int row = 4; row <= 16; ++row) area += rowNow(row) + "\n";
  return area;
}

TEST(Rescue, TheFigureStandsFreeOnTheNewBase) {
  for (const Edition& edition : {kParty, kKids}) {
    SCOPED_TRACE(edition.name);
    PlayPc pc(edition, true);
    rescueCat(pc, edition, 0);
    // Compares the screen with the golden image for the edition.
    expectScreen(pc.pc, std::string("rescue_") + edition.name);
    EXPECT_EQ(rowNow(18), line({{34, "Correct, ANN"}}));
    EXPECT_EQ(rowNow(20), line({{38, "C A T"}}));
    // The rescue blanks the remark.
    EXPECT_EQ(pc.pc.text(7, 8, 17), std::string(17, ' '));
    EXPECT_EQ(pc.pc.attrAt(38, 7), onBlue(brown));
    EXPECT_EQ(pc.pc.attrAt(39, 8), onBlue(brown));
    EXPECT_EQ(pc.pc.attrAt(36, 9), onBlue(lightRed));
    EXPECT_EQ(pc.pc.attrAt(44, 12), onBlue(lightRed));
    EXPECT_EQ(pc.pc.attrAt(39, 12), onBlue(magenta));
    EXPECT_EQ(pc.pc.attrAt(35, 16), onBlue(magenta));
    EXPECT_EQ(pc.pc.attrAt(49, 17), onBlue(yellow));
    EXPECT_EQ(platform::textAttr(), onBlue(white));
  }
}

TEST(Rescue, WhateverWasDrawnOnlyTheFigureAndTheBaseRemain) {
  struct Case {
    const Edition* edition;
    int misses;
    std::string base;  // row 17
  };
  // For the party edition the base is 20 cells from column 30 when no miss was drawn, but 21 cells
  // from column 29 after any miss. The children's base is 21 cells from 29 in every case.
  const std::string party = line({{30, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"}});
  const std::string partyKeepsOld = line({{29, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"}});
  const std::string kids = line({{29, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"}});
  const Case cases[] = {
      {&kParty, 0, party},
      {&kParty, 1, partyKeepsOld},
      {&kParty, 2, partyKeepsOld},
      {&kParty, 3, partyKeepsOld},
      {&kParty, 10, partyKeepsOld},
      {&kKids, 0, kids},
      {&kKids, 2, kids},
      {&kKids, 3, kids},
      {&kKids, 4, kids},
      {&kKids, 10, kids},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition->name) + " after " + std::to_string(c.misses) + " misses");
    PlayPc fresh(*c.edition, true);
    // A rescue with no stage drawn is the reference picture of the figure alone.
    rescueCat(fresh, *c.edition, 0);
    std::string figureOnly = gallowsArea();

    PlayPc pc(*c.edition, true);
    rescueCat(pc, *c.edition, c.misses);
    // Whatever stages were drawn, rows 4 to 16 must match the reference.
    EXPECT_EQ(gallowsArea(), figureOnly);
    EXPECT_EQ(rowNow(17), c.base);
  }
}

TEST(Rescue, FanfareAndLengthWithAndWithoutSound) {
  struct Case {
    const Edition* edition;
    bool soundOn;
    bool sweepsApart;
    double total;
  };
  // Three sweeps of 191 tones of 2 ms (382 ms each) or a 500 ms wait, then 125 or 65 ms.
  const Case cases[] = {
      {&kParty, true, true, 3 * 382 + 125},
      {&kKids, true, false, 3 * 382 + 65},
      {&kParty, false, true, 500 + 125},
      {&kKids, false, false, 500 + 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition->name) + (c.soundOn ? " with sound" : " silent"));
    PlayPc pc(*c.edition, c.soundOn);
    rescueCat(pc, *c.edition, 4);
    EXPECT_EQ(pc.pc.clock(), c.total);

    ToneLog expected;
    if (c.soundOn) {
      for (int sweep = 1; sweep <= 3; ++sweep) {
        expected.sweep(50, 1000, 5, 2);
        // The party fanfare falls silent after each sweep; the children's runs the three sweeps
        // together and is silent only after the last.
        if (c.sweepsApart || sweep == 3) expected.silence();
      }
      ASSERT_EQ(expected.tones.size(), 3u * 191u + (c.sweepsApart ? 3u : 1u));
    }
    EXPECT_EQ(pc.pc.tones(), expected.tones);
  }
}

// The picture stands complete before the fanfare starts.
TEST(Rescue, ThePictureComesBeforeTheFanfare) {
  PlayPc pc(kKids, false);
  rescueCat(pc, kKids, 6);
  ASSERT_FALSE(pc.shots.empty());
  // The first frame, presented at 0 ms before any wait, already equals the final screen.
  EXPECT_EQ(pc.shots[0].at, 0);
  EXPECT_EQ(pc.shots[0].frame, platform::pc.screen);
}

}  // namespace
