#include "kit/markup.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

void writeIn(int colour, char ch, int after) {
  setColour(colour);
  platform::writeChar(static_cast<unsigned char>(ch));
  setColour(after);
}

}  // namespace

void printMarkup(std::string_view text, int endLine) {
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
  if (endLine == 1) platform::endLine();
  setColour(colour::white);
}

}  // namespace kit
