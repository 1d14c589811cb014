/*
 * Draws the maker's banner, red hearts around the white letter-spaced name, with a tagline below
 * it. showSignature types it with ticks and pauses; smallSignature writes it at once. Both
 * register the banner's spoken name.
 */
#include "kit/signature.hpp"

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/typewriter.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

constexpr std::uint8_t kHeart = 3;
constexpr int kBannerColumn = 24;

// The banner on the row, hearts and name, says the name once.
void speakBanner(int row) {
  // The right edge is the closing heart's column: 24 plus the 31-character name plus 1 gives 56.
  platform::speakAs(kBannerColumn, row, kBannerColumn + static_cast<int>(kMakerName.size()) + 1,
                    row, kSpokenMakerName);
}

}  // namespace

void showSignature(int row) {
  setColour(colour::lightRed);
  platform::gotoXY(kBannerColumn, row);
  platform::writeChar(kHeart);
  stepTick();
  setColour(colour::white);
  typewrite(kMakerName);
  setColour(colour::lightRed);
  platform::writeChar(kHeart);
  speakBanner(row);
  platform::endLine();
  stepTick();
  setColour(colour::white);
  platform::gotoXY(30, row + 1);
  // Four words with half-second pauses, a blank after each but the last, and a tick per word.
  for (int i = 0; i < 4; ++i) {
    platform::delay(500);
    platform::writeText(kTaglineWords[i]);
    if (i < 3) platform::writeChar(' ');
    stepTick();
  }
}

void smallSignature() {
  setColour(colour::lightRed);
  platform::gotoXY(kBannerColumn, 22);
  platform::writeChar(kHeart);
  setColour(colour::white);
  platform::writeText(kMakerName);
  setColour(colour::lightRed);
  platform::writeChar(kHeart);
  speakBanner(22);
  platform::endLine();
  platform::gotoXY(30, 23);
  setColour(colour::white);
  platform::writeText(kTaglineTitle);
}

}  // namespace kit
