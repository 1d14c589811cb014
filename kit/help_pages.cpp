/*
 * Walks the edition's help pages in order. Each page clears the screen, draws its centred headings
 * and body lines, writes its prompt, clicks, then waits for a key. Escape, on a page that allows
 * it, ends the whole walk there; Enter moves on, and after the last page control returns to the
 * caller.
 */
#include "kit/help_pages.hpp"

#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/spoken_text.hpp"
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

// A heading spaced out letter by letter is said as its word.
void speakHeading(const HelpHeading& heading) {
  // Empty unless the heading is letters parted by single blanks, so any other heading is left for
  // the reader to say as drawn.
  std::string word = spokenLetterSpaced(heading.text);
  if (word.empty()) return;
  int column = centredColumn(heading.text);
  platform::speakAs(column, heading.row, column + static_cast<int>(heading.text.size()) - 1,
                    heading.row, word);
}

std::uint8_t waitEnterOnly() {
  flushKeys();
  return readKeyAmong("\r");
}

// Returns the key that ended the page.
std::uint8_t showPage(const HelpPage& page) {
  platform::clearScreen();
  setColour(page.headingColour);
  for (const HelpHeading& heading : page.headings) {
    centreRow(heading.row, heading.text);
    speakHeading(heading);
  }
  for (const HelpLine& line : page.body) writeLine(line);
  platform::gotoXY(page.promptColumn, page.promptRow);
  printMarkup(page.prompt, 0);
  clickCue();
  return page.escapeEnds ? waitEnterOrEscape() : waitEnterOnly();
}

}  // namespace

void showHelpPages() {
  for (const HelpPage& page : style().helpPages->pages) {
    if (showPage(page) == kEscape) return;
  }
}

}  // namespace kit
