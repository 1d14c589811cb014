/*
 * Shows a blinking warning screen and, only when the key read is Y, replaces the score file at the
 * given path with a fresh table through writeFreshScoreFile. showWarning draws the whole screen
 * and clearMiddle wipes only the rows between the two warning lines. The outcome message then goes
 * on row 12, which is cleared before returning.
 */
#include "kids/erase_top_ten.hpp"

#include <string_view>

#include "kids/score_file.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

constexpr std::string_view kWarning = "WARNING           WARNING           WARNING";
constexpr int kPauseMs = 500;
constexpr int kUnsavedMs = 2000;

void showWarning() {
  platform::clearScreen();
  kit::setColour(kit::colour::blinkingYellow);
  kit::centreRow(4, kWarning);
  kit::setColour(kit::colour::white);
  platform::gotoXY(15, 10);
  kit::printMarkup("Press <Y> To Confirm Deletion of ", 0);
  kit::setColour(kit::colour::yellow);
  platform::writeText("Existing Score File");
  kit::setColour(kit::colour::white);
  kit::centreRow(12, "or");
  platform::gotoXY(26, 14);
  kit::printMarkup("Press <ANY OTHER> Key to Abort", 1);
  kit::setColour(kit::colour::blinkingYellow);
  kit::centreRow(21, kWarning);
}

// Clears rows 8 to 18; the warning rows above and below keep blinking.
void clearMiddle() {
  platform::setWindow(1, 8, 80, 18);
  platform::clearScreen();
  platform::setWindow(1, 1, 80, 25);
}

}  // namespace

void eraseTopTen(const std::string& scoreFilePath) {
  showWarning();
  kit::flushKeys();
  // Keys typed before the warning are flushed first, so only a key pressed after it can confirm.
  // Any key other than Y returns with the file untouched.
  if (kit::readUpcasedKey() != 'Y') return;
  clearMiddle();
  kit::setColour(kit::colour::lightRed);
  kit::centreRow(12, "Erasing and Updating the Score File");
  // The half-second pauses on each side of the write keep the message readable even when the write
  // is instant.
  platform::delay(kPauseMs);
  bool saved = writeFreshScoreFile(scoreFilePath);
  platform::delay(kPauseMs);
  // On failure the message takes row 12 for two seconds. Either way the row is cleared at the end.
  if (!saved) {
    kit::centreRow(12, "The score file could not be saved");
    platform::delay(kUnsavedMs);
  }
  kit::clearRow(12);
}

}  // namespace kids
