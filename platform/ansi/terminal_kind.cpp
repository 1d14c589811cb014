#include "platform/ansi/terminal_kind.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform::ansi {

namespace {

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The DEC terminals (vt100, vt220, ...) and the "-mono" or "-m" entries have no colours.
bool withoutColours(std::string_view term) {
  bool dec = term.size() > 2 && term.starts_with("vt") &&
             std::isdigit(static_cast<unsigned char>(term[2]));
  return dec || term.ends_with("-mono") || term.ends_with("-m");
}

// The terminals whose clear takes the current background, as their terminfo entries say (bce):
// xterm's, rxvt's and the Linux console. Not kitty's, screen's or tmux's.
bool erasesWithBackground(std::string_view term) {
  return (term.starts_with("xterm") && !term.starts_with("xterm-kitty")) ||
         term.starts_with("rxvt") || term == "linux";
}

// The first of LC_ALL, LC_CTYPE and LANG that is set decides the character set.
bool utf8Locale(const Environment& env) {
  for (const std::string* v : {&env.lcAll, &env.lcCtype, &env.lang}) {
    if (v->empty()) continue;
    std::string lower = lowerCase(*v);
    return contains(lower, "utf-8") || contains(lower, "utf8");
  }
  return false;
}

}  // namespace

TerminalKind kindOf(const Environment& env) {
  TerminalKind kind;
  kind.utf8 = utf8Locale(env);
  kind.linuxConsole = env.term == "linux";
  kind.backColourErase = erasesWithBackground(env.term);
  if (!env.noColor.empty() || withoutColours(env.term)) {
    kind.depth = ColourDepth::none;
  } else if (env.colorTerm == "truecolor" || env.colorTerm == "24bit") {
    kind.depth = ColourDepth::direct;
  } else if (contains(env.term, "256")) {
    kind.depth = ColourDepth::xterm256;
  } else {
    kind.depth = ColourDepth::ansi16;
  }
  return kind;
}

}  // namespace platform::ansi
