/*
 * Animates the hanging after the final miss. It reveals the word, blanks part of the base as the
 * trapdoor, plays the trapdoor cue and the falling sweep, then swings the limbs between their
 * diagonal stage shapes and straight hanging shapes. Each limb is described twice as Spot arrays,
 * so moveLimb can erase one form and draw the other. PlayStyle supplies the edition's waits, and
 * with sound off each tone step becomes a fixed wait.
 */
#include "play/hanging.hpp"

#include <array>
#include <string>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"
#include "platform/types/cp437.hpp"
#include "play/board.hpp"
#include "play/glyphs.hpp"
#include "play/play_style.hpp"
#include "play/remarks.hpp"

namespace play {

namespace {

using platform::operator""_cp;
using Board = GallowsBoard;

constexpr int kTrapdoorColumn = 33;  // the middle of the base, columns 33 to 45
constexpr int kTrapdoorWidth = 13;
constexpr int kTrapdoorWaitMs = 125;
constexpr int kSwingWaitMs = 35;
constexpr int kSwingPasses = 6;
constexpr int kSwingWaitsPerPass = 7;  // each but the last

constexpr std::array<kit::Tone, 2> kTrapdoorTones{{{2000, 10}, {1000, 25}}};
constexpr kit::Cue kTrapdoor{kTrapdoorTones, false, kSilentSoundMs};
// Falls from 1000 to 50 Hz in 10 Hz steps of 7 ms each: 96 tones, about 672 ms.
constexpr Sweep kFall{1000, 50, -10, 7};

struct Spot {
  int column;
  int row;
};

// A limb as the stages draw it (diagonal) and as it hangs (straight down).
struct Limb {
  std::uint8_t glyph;
  // Only the first size entries of each array are read: 3 for an arm, 4 for a leg.
  int size;
  std::array<Spot, 4> diagonal;
  std::array<Spot, 4> straight;
};

constexpr Limb kLeftArm{
    glyph::darkShade, 3, {{{36, 10}, {35, 11}, {34, 12}}}, {{{36, 10}, {36, 11}, {36, 12}}}};
constexpr Limb kRightArm{
    glyph::darkShade, 3, {{{42, 10}, {43, 11}, {44, 12}}}, {{{42, 10}, {42, 11}, {42, 12}}}};
constexpr Limb kLeftLeg{glyph::mediumShade,
                        4,
                        {{{38, 13}, {37, 14}, {36, 15}, {35, 16}}},
                        {{{38, 13}, {38, 14}, {38, 15}, {38, 16}}}};
constexpr Limb kRightLeg{glyph::mediumShade,
                         4,
                         {{{40, 13}, {41, 14}, {42, 15}, {43, 16}}},
                         {{{40, 13}, {40, 14}, {40, 15}, {40, 16}}}};

void put(Spot spot, std::uint8_t glyph) {
  platform::gotoXY(spot.column, spot.row);
  platform::writeChar(glyph);
}

// Erases the limb's other form and draws this one, in the current colour.
void moveLimb(const Limb& limb, bool straight) {
  // Erasing comes before drawing, so a cell both forms share, such as the first (36, 10) of the
  // left arm, ends up drawn rather than blank.
  const auto& from = straight ? limb.diagonal : limb.straight;
  const auto& to = straight ? limb.straight : limb.diagonal;
  for (int i = 0; i < limb.size; ++i) put(from[i], ' ');
  for (int i = 0; i < limb.size; ++i) put(to[i], limb.glyph);
}

void showWholeWord(std::string_view word) {
  int length = static_cast<int>(word.size());
  for (int i = 1; i <= length; ++i) showLetter(length, i, word[i - 1]);
  hideMarker(length);
}

void openTrapdoor() {
  platform::gotoXY(kTrapdoorColumn, Board::baseRow);
  // The wait falls between placing the cursor and blanking, so the base stays whole for 125 ms
  // after the word is shown.
  platform::delay(kTrapdoorWaitMs);
  platform::writeText(std::string(kTrapdoorWidth, ' '));
}

void fall() {
  if (!kit::state.session.soundOn) {
    platform::delay(kSilentSoundMs);
    return;
  }
  playSweep(kFall);
  // playSweep leaves its last tone sounding, so it is ended here.
  platform::noSound();
}

// Five passes swing every limb straight and back; the sixth leaves them all hanging straight.
// Without motion, only the sixth, after the time the five would take.
void swing(const PlayStyle& style) {
  for (int pass = 1; pass <= kSwingPasses; ++pass) {
    bool last = pass == kSwingPasses;
    // With motion reduced, passes 1 to 5 only wait 7 × 35 ms plus the edition's pass-end wait: 245
    // ms for the party style, 280 ms for the kids style.
    if (!last && platform::motionReduced()) {
      platform::delay(kSwingWaitsPerPass * kSwingWaitMs + style.swingPassEndMs);
      continue;
    }
    kit::setColour(kit::colour::lightRed);
    moveLimb(kLeftArm, true);
    platform::delay(kSwingWaitMs);
    if (!last) moveLimb(kLeftArm, false);
    platform::delay(kSwingWaitMs);
    moveLimb(kRightArm, true);
    platform::delay(kSwingWaitMs);
    if (!last) moveLimb(kRightArm, false);
    platform::delay(kSwingWaitMs);
    kit::setColour(kit::colour::magenta);
    moveLimb(kLeftLeg, true);
    platform::delay(kSwingWaitMs);
    moveLimb(kRightLeg, true);
    // On the last pass the arms were not swung back and the legs stay straight, so the figure is
    // left hanging.
    if (last) return;
    platform::delay(kSwingWaitMs);
    moveLimb(kLeftLeg, false);
    platform::delay(kSwingWaitMs);
    moveLimb(kRightLeg, false);
    if (style.swingPassEndMs > 0) platform::delay(style.swingPassEndMs);
  }
}

}  // namespace

void drawHanging(std::string_view word, std::string_view playerName, const PlayStyle& style) {
  kit::setColour(kit::colour::white);
  showWholeWord(word);
  openTrapdoor();
  kit::playCue(kTrapdoor);
  platform::delay(style.trapdoorToFallMs);
  fall();
  swing(style);
  // Columns 38 and 40 lie under the straight legs.
  platform::gotoXY(38, Board::baseRow);
  platform::writeText("▒ ▒"_cp);  // the feet through the open trapdoor, in the legs' magenta
  kit::setColour(kit::colour::white);
  // The final miss may have shown a remark, so the line is blanked before the message.
  clearRemark(style);
  kit::centreRow(Board::messageRow, "You are hung, " + std::string(playerName));
}

}  // namespace play
