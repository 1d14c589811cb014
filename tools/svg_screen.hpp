#pragma once
#include <string>

#include "platform/frame.hpp"

namespace tools {

// A picture of a presented screen as an SVG image: every cell's character in its colours from
// the VGA palette, blinking text shown steady, the terminal's own colours as the PC's light grey
// on black. Block characters are drawn as shapes so that the gallows stand solid; the cursor is
// not drawn.
std::string svgOfFrame(const platform::Frame& frame);

}  // namespace tools
