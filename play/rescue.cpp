/*
 * Plays the solved-word ending. It blanks the gallows cell by cell over what the stages drew,
 * redraws the head and neck in brown, and redraws stages 5 to 10 so the figure is whole. It then
 * lays a new yellow base before the message and the fanfare. The erase runs repeat the stage runs'
 * cells, so the two sets must change together.
 */
#include "play/rescue.hpp"

#include <string>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"
#include "play/board.hpp"
#include "play/glyphs.hpp"
#include "play/play_style.hpp"
#include "play/remarks.hpp"
#include "play/runs.hpp"
#include "play/stages.hpp"

namespace play {

namespace {

using namespace kit::colour;
using glyph::fullBlock;

constexpr int kFigureFromStage = 5;  // shoulders and body; the stages after it are limbs and hips
constexpr int kFanfareSweeps = 3;
// Rises from 50 to 1000 Hz in 5 Hz steps of 2 ms each: 191 tones, about 382 ms per sweep.
constexpr Sweep kFanfare{50, 1000, 5, 2};

// The gallows taken down: brace, post, beam and rope.
constexpr Run kBrace[] = {
    {white, 43, 5, ' ', 1}, {white, 44, 6, ' ', 1}, {white, 45, 7, ' ', 1},
    {white, 46, 8, ' ', 1}, {white, 47, 9, ' ', 1},
};
constexpr Run kPost[] = {
    {white, 48, 5, ' ', 2},  {white, 48, 6, ' ', 2},  {white, 48, 7, ' ', 2},
    {white, 48, 8, ' ', 2},  {white, 48, 9, ' ', 2},  {white, 48, 10, ' ', 2},
    {white, 48, 11, ' ', 2}, {white, 48, 12, ' ', 2}, {white, 48, 13, ' ', 2},
    {white, 48, 14, ' ', 2}, {white, 48, 15, ' ', 2}, {white, 48, 16, ' ', 2},
};
constexpr Run kBeam[] = {{white, 36, 4, ' ', 14}};
constexpr Run kRope[] = {
    {white, 37, 5, ' ', 1}, {white, 37, 6, ' ', 1}, {white, 37, 7, ' ', 1},
    {white, 37, 8, ' ', 1}, {white, 37, 8, ' ', 5},
};
// The head, and a neck where the rope was.
constexpr Run kHeadAndNeck[] = {{brown, 38, 7, fullBlock, 3}, {brown, 39, 8, fullBlock, 1}};

void drawNewBase(const PlayStyle& style) {
  kit::setColour(yellow);
  platform::gotoXY(style.rescueBaseColumn, GallowsBoard::baseRow);
  // Party fills columns 30 to 49 (20 shades) and kids fills 29 to 49 (21). The two blanks then
  // erase the old base's last cells, 50 and 51.
  for (int i = 0; i < style.rescueBaseShades; ++i) platform::writeChar(glyph::darkShade);
  platform::writeText("  ");
}

void fanfare(const PlayStyle& style) {
  if (!kit::state.session.soundOn) {
    platform::delay(kSilentSoundMs);
    return;
  }
  for (int sweep = 1; sweep <= kFanfareSweeps; ++sweep) {
    playSweep(kFanfare);
    // The kids style lets each sweep run straight into the next; the party style silences the
    // speaker after every sweep.
    if (style.fanfareSweepsApart || sweep == kFanfareSweeps) platform::noSound();
  }
}

}  // namespace

void drawRescue(int length, std::string_view playerName, const PlayStyle& style) {
  hideMarker(length);
  clearRemark(style);
  drawRuns(kBrace);
  drawRuns(kPost);
  drawRuns(kBeam);
  drawRuns(kRope);
  drawRuns(kHeadAndNeck);
  for (int stage = kFigureFromStage; stage <= kStages; ++stage) drawStage(stage);
  drawNewBase(style);
  kit::setColour(white);
  kit::centreRow(GallowsBoard::messageRow, "Correct, " + std::string(playerName));
  fanfare(style);
  platform::delay(style.fanfareEndMs);
}

}  // namespace play
