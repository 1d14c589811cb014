#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace platform::ansi {

// The text each CP437 byte is drawn as: its Unicode character in UTF-8, or an ASCII stand-in
// outside a UTF-8 locale. Never a control character.
using GlyphTable = std::array<std::string, 256>;

GlyphTable glyphTable(bool utf8);

// The printable ASCII character that stands in for a CP437 glyph.
char asciiStandIn(std::uint8_t glyph);

}  // namespace platform::ansi
