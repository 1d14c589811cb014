#include "kit/help_pages.hpp"

#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

void writeLine(const HelpLine& line) {
  if (line.markup) {
    printMarkup(line.text, 1);
    return;
  }
  setColour(line.colour);
  platform::writeText(line.text);
  platform::endLine();
}

void waitEnterOnly() {
  flushKeys();
  readKeyAmong("\r");
}

void showPage(const HelpPage& page) {
  platform::clearScreen();
  setColour(page.headingColour);
  for (const HelpHeading& heading : page.headings) centreRow(heading.row, heading.text);
  for (const HelpLine& line : page.body) writeLine(line);
  platform::gotoXY(page.promptColumn, page.promptRow);
  printMarkup(page.prompt, 0);
  clickCue();
  if (page.escapeEnds) {
    waitEnterOrEscape();
  } else {
    waitEnterOnly();
  }
}

}  // namespace

void showHelpPages() {
  for (const HelpPage& page : style().helpPages->pages) {
    showPage(page);
    if (state.lastKey == kEscape) return;
  }
}

}  // namespace kit
