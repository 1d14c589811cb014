#include "platform/ansi/glyphs.hpp"

#include <string_view>

#include "platform/types/cp437.hpp"

namespace platform::ansi {

namespace {

// Stand-ins by shape: smileys and suits, arrows, accented letters by their base letter,
// Greek and mathematical signs by a look-alike.
constexpr std::string_view kControls = " oo*****#o#o+dd*><|!PS_|^v><L-^v";
constexpr std::string_view kHigh = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>";
constexpr std::string_view kGreekAndSigns = "aBGpSsutFTOdoee^=+><||/~o..Vn2# ";

static_assert(kControls.size() == 0x20);
static_assert(kHigh.size() == 0xB0 - 0x80);
static_assert(kGreekAndSigns.size() == 0x100 - 0xE0);

// Lines and corners of the box-drawing block (U+2500-U+257F); blocks and shades (U+2580-U+259F).
char boxStandIn(char32_t c) {
  if (c >= 0x2580) return '#';
  switch (c) {
    case 0x2500:
    case 0x2550:
      return '-';
    case 0x2502:
    case 0x2551:
      return '|';
    default:
      return '+';
  }
}

}  // namespace

char asciiStandIn(std::uint8_t glyph) {
  if (glyph < 0x20) return kControls[glyph];
  if (glyph < 0x7F) return static_cast<char>(glyph);
  if (glyph == 0x7F) return '^';
  if (glyph < 0xB0) return kHigh[glyph - 0x80];
  if (glyph < 0xE0) return boxStandIn(kCp437[glyph]);
  return kGreekAndSigns[glyph - 0xE0];
}

GlyphTable glyphTable(bool utf8) {
  GlyphTable table;
  for (int b = 0; b < 256; ++b) {
    auto glyph = static_cast<std::uint8_t>(b);
    if (utf8) {
      appendUtf8(table[b], kCp437[b]);
    } else {
      table[b] = std::string(1, asciiStandIn(glyph));
    }
  }
  return table;
}

}  // namespace platform::ansi
