/*
 * Asks for the player's name in a bracketed field and settles the result. editField edits the name
 * in place. Escape leaves at once, with no fallback name picked. A lone H opens the help pages and
 * then asks again. An empty entry gets an invented name from pickFallbackName, and anything else
 * is kept.
 */
#include "kids/player_name.hpp"

#include "kids/name_picker.hpp"
#include "kids/records.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/field.hpp"
#include "kit/help_pages.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/signature.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

// The name field: "[" and 15 blanks from column 31, the closing bracket apart at column 48, so
// column 47 keeps what the clearing left.
constexpr kit::Field kNameField{.column = 31,
                                .row = 11,
                                .width = static_cast<int>(kMaxNameLength),
                                .blanks = 15,
                                .prompts = {},
                                .clicksOnOpening = true,
                                .flushesOnOpening = true,
                                .hidesCursorAtEnd = false,  // the help pages keep it
                                .echoCue = kit::FieldCue::tick,
                                .refusedKey = ' ',
                                .letters = {}};

void drawPrompt() {
  // Pending keys are flushed each time the prompt is drawn, including after the help pages.
  kit::flushKeys();
  kit::setColour(kit::colour::white);
  platform::gotoXY(21, 8);
  kit::printMarkup("Please type in your name and press <ENTER>", 0);
  platform::gotoXY(26, 14);
  kit::printMarkup("Press <ESC> for Options Menu", 0);
}

bool asksForHelp(const std::string& name) {
  // Only a lone H, in either case, asks for help. A longer name that begins with H, such as Harry,
  // is kept.
  return name == "H" || name == "h";
}

}  // namespace

void askPlayerName(std::string& name) {
  kit::clearInnerWindow();
  for (;;) {
    drawPrompt();
    if (kit::editField(kNameField, name) == kit::FieldEnd::escape) break;
    if (!asksForHelp(name)) {
      if (name.empty()) name = pickFallbackName();
      break;
    }
    kit::showHelpPages();
    // After help the screen is cleared and the small signature redrawn, and then the loop draws
    // the prompt again.
    platform::clearScreen();
    kit::smallSignature();
  }
  // The field leaves the cursor showing, so it is hidden here once the loop ends, on every path
  // out.
  kit::hideCursor();
}

}  // namespace kids
