/*
 * Writes a markup string at the cursor, switching colour around each bracket and slash. For any
 * text holding an angle-bracketed key, it also hands a screen reader a spoken form.
 */
#include "kit/markup.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/spoken_text.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

// Sets the colour for what follows the mark: openers switch the enclosed text to light cyan and
// closers switch back to white.
void writeIn(int colour, char ch, int after) {
  setColour(colour);
  platform::writeChar(static_cast<unsigned char>(ch));
  setColour(after);
}

}  // namespace

void printMarkup(std::string_view text, int endLine) {
  const int column = platform::whereX();
  const int row = platform::whereY();
  setColour(colour::white);
  for (char ch : text) {
    switch (ch) {
      case '<':
      case '(':
      case '[':
        writeIn(colour::yellow, ch, colour::lightCyan);
        break;
      case '>':
      case ')':
      case ']':
        writeIn(colour::yellow, ch, colour::white);
        break;
      case '/':
        writeIn(colour::lightMagenta, ch, colour::white);
        break;
      default:
        platform::writeChar(static_cast<unsigned char>(ch));
    }
  }
  // Its keys said as a person says them; a prompt that wrapped is read as it stands.
  if (text.find('<') != std::string_view::npos && platform::whereY() == row) {
    platform::speakAs(column, row, column + static_cast<int>(text.size()) - 1, row,
                      spokenMarkup(text));
  }
  if (endLine == 1) platform::endLine();
  // Left white whatever the last mark set, so the next plain write is white.
  setColour(colour::white);
}

}  // namespace kit
