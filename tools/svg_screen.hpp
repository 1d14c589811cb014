#pragma once
#include <string>

#include "platform/types/frame.hpp"
#include "tools/cell_shapes.hpp"

namespace tools {

// A picture of a presented screen as an SVG image: every cell's character in its colours from
// the VGA palette, blinking text shown steady, the terminal's own colours as the PC's light grey
// on black. Block characters are drawn as shapes so that the gallows stand solid; the cursor is
// not drawn.
std::string svgOfFrame(const platform::Frame& frame);

// An icon of a part of a screen, size x size: the backgrounds and blocks of the cells in the
// view, drawn as in the whole picture; letters are left out, as an icon has no room for them.
std::string svgIconOfFrame(const platform::Frame& frame, View view, int size);

}  // namespace tools
