#include <array>
#include <string>

#include "kids/edition.hpp"
#include "party/edition.hpp"
#include "play/remarks.hpp"
#include "play_pc.hpp"

namespace {

using namespace playtest;
using namespace kit::colour;

constexpr int kDraws = 20000;
const std::string kUntouched(17, '#');

// Which entry a call put on the remark line: 0 when the line was left as it was.
int entryShown(const play::PlayStyle& style) {
  std::string now;
  for (int col = 7; col < 7 + 17; ++col)
    now += static_cast<char>(platform::pc.screen.at(col, 8).glyph);
  if (now == kUntouched) return 0;
  for (int entry = 1; entry <= 13; ++entry) {
    if (style.quips[entry - 1] == now) return entry;
  }
  return -1;
}

TEST(Remarks, ThreeMissesInTenBringAnyOfTheThirteenEntries) {
  for (const Edition& edition : {kParty, kKids}) {
    SCOPED_TRACE(edition.name);
    PlayPc pc(edition, true);
    platform::pc.random.seed(2024);
    int remarks = 0;
    std::array<int, 14> perEntry{};
    for (int draw = 0; draw < kDraws; ++draw) {
      platform::gotoXY(7, 8);
      platform::writeText(kUntouched);
      // The rule on a copy of the generator: 0-99 below 30 brings entry 1 + (0-12).
      platform::Random replay = platform::pc.random;
      int expected = replay.below(100) < 30 ? replay.below(13) + 1 : 0;
      play::showRemark(*edition.style);
      int entry = entryShown(*edition.style);
      ASSERT_EQ(entry, expected) << "draw " << draw;
      if (entry == 0) continue;
      ++remarks;
      ++perEntry[entry];
      EXPECT_EQ(pc.pc.attrAt(7, 8), onBlue(yellow));
      EXPECT_EQ(platform::textAttr(), onBlue(white));
    }
    double share = 100.0 * remarks / kDraws;
    EXPECT_NEAR(share, 30.0, 1.0);
    for (int entry = 1; entry <= 13; ++entry) EXPECT_GT(perEntry[entry], 0) << "entry " << entry;
  }
}

// The blank entry 9 is a remark like any other: drawn, it clears whatever stood there.
TEST(Remarks, EntryNineClearsTheLine) {
  PlayPc pc(kParty, true);
  bool clearedOne = false;
  for (int draw = 0; draw < 2000 && !clearedOne; ++draw) {
    platform::gotoXY(7, 8);
    platform::writeText("Better pray      ");
    play::showRemark(party::kEdition.play);
    clearedOne = rowNow(8).empty();
  }
  EXPECT_TRUE(clearedOne);
}

TEST(Remarks, ClearRemarkBlanksTheSeventeenCells) {
  PlayPc pc(kKids, true);
  platform::gotoXY(1, 8);
  platform::writeText(std::string(30, 'x'));
  play::clearRemark(kids::kEdition.play);
  EXPECT_EQ(rowNow(8), line({{1, "xxxxxx"}, {24, "xxxxxxx"}}));
}

}  // namespace
