/*
 * Draws the start-up title screen from the program's TitleBoxStyle. It puts up a light green frame
 * from topRow to bottomRow, then the title and optional subtitle, and then the version and date
 * lines in white. After that come the maker line, "By" and the signature, each step followed by a
 * tick and a pause. The delays alone add up to five seconds before the menu can appear.
 */
#include "kit/title_box.hpp"

#include <string>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/signature.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"
#include "platform/types/cp437.hpp"

namespace kit {

namespace {

using platform::operator""_cp;

constexpr std::string_view kTop = "╔═════════════════════════════════════╗"_cp;
constexpr std::string_view kSide = "║                                     ║"_cp;
constexpr std::string_view kBottom = "╚═════════════════════════════════════╝"_cp;

// The style picks the placement: with frameByCentreRow each row is cleared and centred, otherwise
// the line is written from column 21.
void frameRow(const TitleBoxStyle& box, int row, std::string_view line) {
  if (box.frameByCentreRow) {
    centreRow(row, line);
  } else {
    platform::gotoXY(21, row);
    platform::writeText(line);
    platform::endLine();
  }
}

void titleLine(const TitleLine& line) {
  if (line.text.empty()) return;
  setColour(line.colour);
  centreText(line.row, line.text);
}

}  // namespace

void showTitleBox() {
  const TitleBoxStyle& box = style().titleBox;
  setColour(colour::lightGreen);
  frameRow(box, box.topRow, kTop);
  // Only the rows strictly between top and bottom get the side line; with the party style's 3 and
  // 13 these are rows 4 to 12.
  for (int row = box.topRow + 1; row < box.bottomRow; ++row) frameRow(box, row, kSide);
  frameRow(box, box.bottomRow, kBottom);
  // The titles are drawn after the frame, so they overwrite the blank inside of the side lines on
  // their rows.
  titleLine(box.title);
  titleLine(box.subtitle);
  setColour(colour::white);
  centreText(box.versionRow, "Series Version 6.4");
  centreText(box.dateRow, "December 9, 1993");
  platform::delay(1000);
  centreText(19, kMakerLine);
  stepTick();
  platform::delay(500);
  centreRow(20, "By");
  stepTick();
  platform::delay(500);
  showSignature(21);
  platform::delay(3000);
}

}  // namespace kit
