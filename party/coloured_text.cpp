/*
 * These are small writers for the party screens. Each leaves its last colour in force, so
 * writeLettered always ends in white and callers set any other colour again.
 */
#include "party/coloured_text.hpp"

#include <cstdint>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "platform/pc.hpp"

namespace party {

void writeColoured(int colour, std::string_view text) {
  kit::setColour(colour);
  platform::writeText(text);
}

void writeLettered(char letter, std::string_view text) {
  kit::setColour(kit::colour::yellow);
  platform::writeChar(static_cast<std::uint8_t>(letter));
  platform::writeText(": ");
  writeColoured(kit::colour::white, text);
}

}  // namespace party
