/*
 * Writes one entry of the edition's quip table on the remark line: either a chance remark after a
 * miss, or blank entry 9 to clear the line.
 */
#include "play/remarks.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "platform/pc.hpp"
#include "play/board.hpp"
#include "play/play_style.hpp"

namespace play {

namespace {
constexpr int kRemarkPercent = 30;
constexpr int kBlankEntry = 9;

void writeEntry(const PlayStyle& style, int entry) {
  platform::gotoXY(GallowsBoard::remarkColumn, GallowsBoard::remarkRow);
  platform::writeText(style.quips[entry - 1]);
}
}  // namespace

void showRemark(const PlayStyle& style) {
  if (platform::random(100) >= kRemarkPercent) return;
  // Entries are 1-based; writeEntry subtracts one to index the table.
  int entry = platform::random(static_cast<int>(style.quips.size())) + 1;
  kit::setColour(kit::colour::yellow);
  writeEntry(style, entry);
  kit::setColour(kit::colour::white);
}

void clearRemark(const PlayStyle& style) {
  writeEntry(style, kBlankEntry);
}

}  // namespace play
