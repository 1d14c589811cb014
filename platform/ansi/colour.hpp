#pragma once
#include <string>

#include "platform/ansi/terminal_kind.hpp"
#include "platform/types/attr.hpp"
#include "platform/types/palette.hpp"

namespace platform::ansi {

// The xterm colour (16-255: the 6 x 6 x 6 cube and the grey ramp) nearest to a colour. The first
// 16 are left out because every terminal theme repaints them.
int nearestXterm256(Rgb colour);

// The SGR parameters of an attribute: blink or not, the foreground and the background, each the
// terminal's own (39, 49) or a colour as deep as the terminal shows.
struct SgrParts {
  bool blink = false;
  std::string fg = "39", bg = "49";
  bool operator==(const SgrParts&) const = default;
};
SgrParts sgrPartsOf(Attr attr, ColourDepth depth);

// The complete SGR sequence that selects an attribute: blink or not, then the foreground and
// the background.
std::string sgrOf(Attr attr, ColourDepth depth);

}  // namespace platform::ansi
