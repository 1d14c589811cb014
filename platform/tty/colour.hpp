#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/attr.hpp"
#include "platform/tty/terminal_kind.hpp"

namespace platform::tty {

struct Rgb {
  std::uint8_t r, g, b;
};

// The VGA text palette, colour 0 (black) to 15 (white).
inline constexpr std::array<Rgb, 16> kVgaPalette{{{0x00, 0x00, 0x00},
                                                  {0x00, 0x00, 0xAA},
                                                  {0x00, 0xAA, 0x00},
                                                  {0x00, 0xAA, 0xAA},
                                                  {0xAA, 0x00, 0x00},
                                                  {0xAA, 0x00, 0xAA},
                                                  {0xAA, 0x55, 0x00},
                                                  {0xAA, 0xAA, 0xAA},
                                                  {0x55, 0x55, 0x55},
                                                  {0x55, 0x55, 0xFF},
                                                  {0x55, 0xFF, 0x55},
                                                  {0x55, 0xFF, 0xFF},
                                                  {0xFF, 0x55, 0x55},
                                                  {0xFF, 0x55, 0xFF},
                                                  {0xFF, 0xFF, 0x55},
                                                  {0xFF, 0xFF, 0xFF}}};

// The xterm colour (16-255: the 6 x 6 x 6 cube and the grey ramp) nearest to a colour. The first
// 16 are left out because every terminal theme repaints them.
int nearestXterm256(Rgb colour);

// The complete SGR sequence that selects an attribute: blink or not, then the foreground and
// the background, each the terminal's own (39, 49) or a colour as deep as the terminal shows.
std::string sgrOf(Attr attr, ColourDepth depth);

}  // namespace platform::tty
