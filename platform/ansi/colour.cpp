/*
 * Turns a PC text attribute into an SGR escape sequence. Each colour becomes a 24-bit value, the
 * nearest xterm-256 index, or an ANSI 16-colour code, depending on the terminal's colour depth.
 * The nearest indices for the 16 palette colours are worked out at compile time by searching the
 * cube and the grey ramp.
 */
#include "platform/ansi/colour.hpp"

namespace platform::ansi {

namespace {

constexpr std::array<int, 6> kCubeLevels{0, 95, 135, 175, 215, 255};

constexpr Rgb xterm256(int index) {
  // Indices 232 to 255 form the grey ramp: 232 gives level 8 and 255 gives level 238.
  if (index >= 232) {
    auto level = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {level, level, level};
  }
  // Cube indices run 16 + 36r + 6g + b. For example, 196 gives i = 180, so r = 5, g = 0, b = 0,
  // which is (255, 0, 0).
  int i = index - 16;
  return {static_cast<std::uint8_t>(kCubeLevels[i / 36]),
          static_cast<std::uint8_t>(kCubeLevels[(i / 6) % 6]),
          static_cast<std::uint8_t>(kCubeLevels[i % 6])};
}

constexpr int distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

constexpr int nearest(Rgb colour) {
  int best = 16;
  // The strict less-than keeps the lowest index among equally near colours.
  for (int i = 17; i < 256; ++i) {
    if (distance(xterm256(i), colour) < distance(xterm256(best), colour)) best = i;
  }
  return best;
}

// Worked out once, by the compiler: the search is the larger part of a start-up's work otherwise.
constexpr std::array<int, 16> kXtermOfVga = [] {
  std::array<int, 16> nearestOf{};
  for (int c = 0; c < 16; ++c) nearestOf[c] = nearest(kVgaPalette[c]);
  return nearestOf;
}();

// ANSI numbers the colours red-first, the PC blue-first.
constexpr std::array<int, 8> kAnsiOfPc{0, 4, 2, 6, 1, 5, 3, 7};

std::string colourParameter(int colour, bool background, ColourDepth depth) {
  Rgb rgb = kVgaPalette[colour];
  switch (depth) {
    case ColourDepth::direct:
      return (background ? "48;2;" : "38;2;") + std::to_string(rgb.r) + ';' +
             std::to_string(rgb.g) + ';' + std::to_string(rgb.b);
    case ColourDepth::xterm256:
      return (background ? "48;5;" : "38;5;") + std::to_string(kXtermOfVga[colour]);
    case ColourDepth::ansi16:
      // Only colour & 7 is used, so bright backgrounds fall back to codes 40 to 47. Bright
      // foregrounds take 90 to 97; for example, colour 12 gives 90 + kAnsiOfPc[4] = 91.
      if (background) return std::to_string(40 + kAnsiOfPc[colour & 7]);
      return std::to_string((colour >= 8 ? 90 : 30) + kAnsiOfPc[colour & 7]);
    case ColourDepth::none:
      break;
  }
  // With no colour depth, the terminal's own default colours are selected.
  return background ? "49" : "39";
}

}  // namespace

int nearestXterm256(Rgb colour) {
  return nearest(colour);
}

SgrParts sgrPartsOf(Attr attr, ColourDepth depth) {
  return {blinks(attr), terminalFg(attr) ? "39" : colourParameter(foregroundOf(attr), false, depth),
          terminalBg(attr) ? "49" : colourParameter(backgroundOf(attr), true, depth)};
}

std::string sgrOf(Attr attr, ColourDepth depth) {
  SgrParts parts = sgrPartsOf(attr, depth);
  // For example, a non-blinking attribute with the terminal's own colours gives ESC [25;39;49m.
  return std::string("\x1b[") + (parts.blink ? "5;" : "25;") + parts.fg + ';' + parts.bg + 'm';
}

}  // namespace platform::ansi
