#pragma once
#include <curses.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <utility>

#include "platform/ansi/glyphs.hpp"
#include "platform/ansi/terminal_kind.hpp"
#include "platform/types/frame.hpp"

namespace bench {

// Draws frames with ncurses, as a curses program showing the same screens would, and counts the
// bytes it sends. The 16 and 256 colours go through xterm-256color, whose first 16 colours are
// the ANSI ones; 24-bit through a direct-colour entry made for the run.
class CursesFrames {
 public:
  explicit CursesFrames(platform::ansi::ColourDepth depth);
  ~CursesFrames();
  CursesFrames(const CursesFrames&) = delete;
  CursesFrames& operator=(const CursesFrames&) = delete;

  // Bytes sent to bring the terminal from the last frame to this one; with `repaint`, from a
  // cleared screen, as after a resize.
  std::size_t draw(const platform::Frame& frame, bool repaint);

 private:
  int pairOf(platform::Attr attr);
  int colourOf(int colour) const;
  std::size_t written() const;

  platform::ansi::ColourDepth depth_;
  platform::ansi::GlyphTable glyphs_;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
  std::map<std::pair<int, int>, int> pairs_;
};

}  // namespace bench
