#pragma once
#include <string>

namespace platform::ansi {

enum class ColourDepth { none, ansi16, xterm256, direct };

// What a terminal can show, as its environment tells.
struct TerminalKind {
  ColourDepth depth = ColourDepth::ansi16;
  bool utf8 = true;              // the locale is UTF-8, so CP437 glyphs go out as Unicode
  bool linuxConsole = false;     // the Linux console shapes its cursor with its own codes
  bool backColourErase = false;  // a clear fills the screen with the current background
  bool operator==(const TerminalKind&) const = default;
};

// The variables that decide it; empty when unset.
struct Environment {
  std::string term, colorTerm, noColor, lcAll, lcCtype, lang;
};

TerminalKind kindOf(const Environment& env);

}  // namespace platform::ansi
