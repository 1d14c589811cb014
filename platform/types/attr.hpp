#pragma once
#include <cstdint>

namespace platform {

// A DOS text attribute in the low byte (bits 0-3 foreground, 4-6 background, 7 blink), plus two
// flags for the terminal's own foreground and background, which is what a program finds at start
// and must give back at the end. Setting a colour clears the matching flag.
using Attr = std::uint16_t;

inline constexpr Attr kTerminalFg = 0x100;
inline constexpr Attr kTerminalBg = 0x200;
// The attribute in force when a program starts in a terminal: its own colours.
inline constexpr Attr kTerminalColours = kTerminalFg | kTerminalBg | 0x07;

constexpr int foregroundOf(Attr a) {
  return a & 0x0F;
}
constexpr int backgroundOf(Attr a) {
  return (a >> 4) & 0x07;
}
constexpr bool blinks(Attr a) {
  return (a & 0x80) != 0;
}
constexpr bool terminalFg(Attr a) {
  return (a & kTerminalFg) != 0;
}
constexpr bool terminalBg(Attr a) {
  return (a & kTerminalBg) != 0;
}

constexpr Attr withForeground(Attr a, int colour, bool blink) {
  return static_cast<Attr>((a & ~(kTerminalFg | 0x8F)) | (colour & 0x0F) | (blink ? 0x80 : 0));
}
constexpr Attr withBackground(Attr a, int colour) {
  return static_cast<Attr>((a & ~(kTerminalBg | 0x70)) | ((colour & 0x07) << 4));
}

}  // namespace platform
