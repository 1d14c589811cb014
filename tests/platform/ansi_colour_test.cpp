/*
 * Tests the ANSI terminal back end's pure parts. These are how the environment decides the
 * TerminalKind, the SGR sequence an attribute byte becomes at each colour depth, the nearest
 * xterm-256 index of each VGA palette colour, and the glyph tables that map each of the 256 CP437
 * bytes to terminal text. Each test is table-driven and prints the failing input with its
 * expectation.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ansi/colour.hpp"
#include "platform/ansi/glyphs.hpp"
#include "platform/ansi/terminal_kind.hpp"

namespace platform::ansi {
namespace {

TEST(TerminalKind, FollowsTheEnvironment) {
  struct Case {
    Environment env;
    TerminalKind kind;
  };
  // Environment is given as TERM, COLORTERM, NO_COLOR, then three locale variables with the last
  // printed as lang. TerminalKind is colour depth, UTF-8, Linux console, and a fourth flag that is
  // left at its default where a case gives three values. Reading the table: COLORTERM truecolor or
  // 24bit gives direct colour, a 256color TERM gives xterm256, and a TERM of linux sets the
  // console flag.
  const Case cases[] = {
      {{"xterm-256color", "truecolor", "", "", "", "en_US.UTF-8"},
       {ColourDepth::direct, true, false, true}},
      {{"xterm", "24bit", "", "", "", "C.utf8"}, {ColourDepth::direct, true, false, true}},
      {{"xterm-256color", "", "", "", "", "en_GB.UTF-8"},
       {ColourDepth::xterm256, true, false, true}},
      {{"screen", "", "", "", "", "en_GB.UTF-8"}, {ColourDepth::ansi16, true, false}},
      {{"linux", "", "", "", "", "de_DE.UTF-8"}, {ColourDepth::ansi16, true, true, true}},
      // NO_COLOR wins over every colour the terminal offers.
      {{"xterm-256color", "truecolor", "1", "", "", "C.UTF-8"},
       {ColourDepth::none, true, false, true}},
      {{"vt100", "", "", "", "", "C.UTF-8"}, {ColourDepth::none, true, false}},
      {{"xterm-mono", "", "", "", "", "C.UTF-8"}, {ColourDepth::none, true, false, true}},
      {{"vte-256color", "", "", "", "", "C.UTF-8"}, {ColourDepth::xterm256, true, false}},
      // The first locale variable that is set decides.
      {{"xterm", "", "", "C", "", "en_US.UTF-8"}, {ColourDepth::ansi16, false, false, true}},
      {{"xterm", "", "", "", "en_US.UTF-8", "C"}, {ColourDepth::ansi16, true, false, true}},
      {{"xterm", "", "", "", "", ""}, {ColourDepth::ansi16, false, false, true}},
      {{"xterm", "", "", "", "", "POSIX"}, {ColourDepth::ansi16, false, false, true}},
      {{"xterm-kitty", "", "", "", "", "C.UTF-8"}, {ColourDepth::ansi16, true, false, false}},
      {{"rxvt-unicode-256color", "", "", "", "", "C.UTF-8"},
       {ColourDepth::xterm256, true, false, true}},
  };
  // The message names the inputs, since the table rows carry no labels.
  for (const Case& c : cases) {
    EXPECT_EQ(kindOf(c.env), c.kind)
        << c.env.term << " / " << c.env.colorTerm << " / " << c.env.noColor << " / " << c.env.lang;
  }
}

TEST(Sgr, SelectsTheColourAsDeepAsTheTerminalShows) {
  // An Attr byte holds the foreground in its low four bits, the background in bits 4 to 6, and
  // blink in bit 7. So 0x1A is light green (A) on blue (1), and 0x9E is yellow with blink.
  constexpr Attr lightGreenOnBlue = 0x1A, yellowBlinkingOnBlue = 0x9E, greyOnBlack = 0x07;
  // ORing kTerminalBg keeps the foreground but asks for the terminal's own background, which comes
  // out as 49.
  constexpr Attr brownOnTerminalBg = kTerminalBg | 0x06;
  struct Case {
    Attr attr;
    ColourDepth depth;
    const char* sgr;
  };
  // Every sequence starts with 25 (blink off) or 5 (blink on), so blink survives even at depth
  // none. Worked case: 0x1A gives RGB 85,255,85 on 0,0,170 in direct colour, 92 on 44 in ansi16,
  // and just the defaults 39;49 with no colour.
  const Case cases[] = {
      {lightGreenOnBlue, ColourDepth::direct, "\x1b[25;38;2;85;255;85;48;2;0;0;170m"},
      {lightGreenOnBlue, ColourDepth::xterm256, "\x1b[25;38;5;83;48;5;19m"},
      {lightGreenOnBlue, ColourDepth::ansi16, "\x1b[25;92;44m"},
      {lightGreenOnBlue, ColourDepth::none, "\x1b[25;39;49m"},
      {yellowBlinkingOnBlue, ColourDepth::ansi16, "\x1b[5;93;44m"},
      {yellowBlinkingOnBlue, ColourDepth::none, "\x1b[5;39;49m"},
      {greyOnBlack, ColourDepth::ansi16, "\x1b[25;37;40m"},
      {greyOnBlack, ColourDepth::xterm256, "\x1b[25;38;5;248;48;5;16m"},
      {brownOnTerminalBg, ColourDepth::direct, "\x1b[25;38;2;170;85;0;49m"},
      {brownOnTerminalBg, ColourDepth::ansi16, "\x1b[25;33;49m"},
      {kTerminalColours, ColourDepth::direct, "\x1b[25;39;49m"},
      {kTerminalColours, ColourDepth::ansi16, "\x1b[25;39;49m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sgrOf(c.attr, c.depth), c.sgr) << std::hex << c.attr << " depth " << int(c.depth);
  }
}

TEST(Sgr, NearestXtermColoursOfThePalette) {
  // The xterm-256 index expected for each of the 16 palette entries, in palette order.
  const int expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                            240, 63, 83, 87, 203, 207, 227, 231};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(nearestXterm256(kVgaPalette[c]), expected[c]) << c;
}

// Both tables must give each byte some text with no byte below 0x20 and no 0x7F. CP437 control
// codes are therefore drawn as glyphs and never act on the terminal.
TEST(Glyphs, NoByteReachesTheTerminalAsAControl) {
  for (bool utf8 : {true, false}) {
    GlyphTable table = glyphTable(utf8);
    for (int b = 0; b < 256; ++b) {
      ASSERT_FALSE(table[b].empty()) << b;
      for (unsigned char ch : table[b]) {
        EXPECT_TRUE(ch >= 0x20 && ch != 0x7F) << "byte " << b << (utf8 ? " utf8" : " ascii");
      }
    }
  }
}

TEST(Glyphs, UnicodeInAUtf8LocaleAsciiStandInsOutside) {
  struct Case {
    std::uint8_t glyph;
    const char* utf8;
    char ascii;
  };
  const Case cases[] = {
      {'A', "A", 'A'},       {0x03, "\u2665", '*'}, {0x1B, "\u2190", '<'}, {0x07, "\u2022", '*'},
      {0xC9, "\u2554", '+'}, {0xCD, "\u2550", '-'}, {0xBA, "\u2551", '|'}, {0xC4, "\u2500", '-'},
      {0xB3, "\u2502", '|'}, {0xC5, "\u253C", '+'}, {0xB0, "\u2591", '#'}, {0xDB, "\u2588", '#'},
      {0x82, "\u00E9", 'e'}, {0x8E, "\u00C4", 'A'}, {0xE1, "\u00DF", 'B'}, {0x7F, "\u2302", '^'},
      {0xFF, "\u00A0", ' '},
  };
  GlyphTable unicode = glyphTable(true);
  for (const Case& c : cases) {
    EXPECT_EQ(unicode[c.glyph], c.utf8) << int(c.glyph);
    EXPECT_EQ(asciiStandIn(c.glyph), c.ascii) << int(c.glyph);
  }
}

}  // namespace
}  // namespace platform::ansi
