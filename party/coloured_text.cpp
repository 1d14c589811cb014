#include "party/coloured_text.hpp"

#include "kit/display.hpp"
#include "platform/pc.hpp"

namespace party {

void writeColoured(int colour, std::string_view text) {
  kit::setColour(colour);
  platform::writeText(text);
}

}  // namespace party
