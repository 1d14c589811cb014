/*
 * Draws frames with ncurses into a temporary file and measures how many bytes each frame costs.
 * The constructor fixes the screen at 80 by 25 and picks the terminal type, compiling a
 * direct-colour terminfo entry when needed. It then opens a screen that writes to the file and
 * reads from /dev/null. Each draw makes that screen current, writes every cell with a cached
 * colour pair, refreshes, and returns how much the file grew.
 */
#include "curses_frames.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ansi/colour.hpp"
#include "platform/types/attr.hpp"
#include "platform/types/palette.hpp"

namespace bench {

namespace {

using platform::ansi::ColourDepth;

// xterm-256color with its colours given as 24-bit values, in the same SGR form the program sends.
constexpr const char* kDirectEntry =
    "gallows-direct|xterm-256color with direct colour,\n"
    "\tRGB, colors#0x1000000, pairs#0x10000,\n"
    "\tsetaf=\\E[38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm,\n"
    "\tsetab=\\E[48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm,\n"
    "\tuse=xterm-256color,\n";

// ANSI numbers the colours red-first, the PC blue-first.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A terminfo folder of the run's own holding the direct-colour entry.
const std::string& directTerminfo() {
  // The lambda runs once per process, and every direct-colour instance shares the compiled folder;
  // if tic fails, the whole run exits.
  static const std::string folder = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "gallows-terminfo").string();
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/direct.src") << kDirectEntry;
    std::string command = "tic -x -o " + dir + " " + dir + "/direct.src";
    if (std::system(command.c_str()) != 0) std::exit(1);
    return dir;
  }();
  return folder;
}

}  // namespace

CursesFrames::CursesFrames(ColourDepth depth)
    : depth_(depth), glyphs_(platform::ansi::glyphTable(true)) {
  std::setlocale(LC_ALL, "C.UTF-8");
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  const char* term = "xterm-256color";
  if (depth == ColourDepth::direct) {
    // TERMINFO only needs to hold while newterm loads the entry, so it is unset again once the
    // screen exists.
    setenv("TERMINFO", directTerminfo().c_str(), 1);
    term = "gallows-direct";
  }
  out_ = std::tmpfile();
  in_ = std::fopen("/dev/null", "r");
  screen_ = newterm(term, out_, in_);
  if (screen_ == nullptr) std::exit(1);
  set_term(screen_);
  start_color();
  // Default colours let pairOf pass -1 for the terminal's own foreground or background.
  use_default_colors();
  unsetenv("TERMINFO");
}

CursesFrames::~CursesFrames() {
  endwin();
  delscreen(screen_);
  std::fclose(out_);
  std::fclose(in_);
}

int CursesFrames::colourOf(int colour) const {
  switch (depth_) {
    case ColourDepth::direct: {
      platform::Rgb rgb = platform::kVgaPalette[colour];
      // Packs the channels into one number that setaf and setab split back apart, e.g. (255,85,0)
      // gives 0xFF5500.
      return rgb.r << 16 | rgb.g << 8 | rgb.b;
    }
    case ColourDepth::xterm256:
      return platform::ansi::nearestXterm256(platform::kVgaPalette[colour]);
    default:
      // Keeps the bright bit and reorders the base colour, e.g. PC colour 9 becomes kAnsiOfPc[1] +
      // 8 = 12.
      return kAnsiOfPc[colour & 7] + (colour & 8);
  }
}

int CursesFrames::pairOf(platform::Attr attr) {
  int fg = platform::terminalFg(attr) ? -1 : colourOf(platform::foregroundOf(attr));
  int bg = platform::terminalBg(attr) ? -1 : colourOf(platform::backgroundOf(attr));
  auto [at, added] = pairs_.try_emplace({fg, bg}, 0);
  // The cache means alloc_pair runs only once for each foreground and background combination.
  if (added) at->second = alloc_pair(fg, bg);
  return at->second;
}

std::size_t CursesFrames::written() const {
  // Curses writes through stdio, so the buffer must be flushed before the file size counts every
  // byte sent.
  std::fflush(out_);
  struct stat status {};
  fstat(fileno(out_), &status);
  return static_cast<std::size_t>(status.st_size);
}

std::size_t CursesFrames::draw(const platform::Frame& frame, bool repaint) {
  // Several instances can each own a screen, so this one must be current before anything is drawn.
  set_term(screen_);
  std::size_t before = written();
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      const platform::Cell& cell = frame.at(column, row);
      wchar_t text[2] = {0, 0};
      std::mbstate_t state{};
      const std::string& glyph = glyphs_[cell.glyph];
      // Converts the glyph's first UTF-8 character; text[1] stays zero and terminates the string.
      std::mbrtowc(&text[0], glyph.data(), glyph.size(), &state);
      int pair = pairOf(cell.attr);
      cchar_t drawn;
      setcchar(&drawn, text, platform::blinks(cell.attr) ? A_BLINK : A_NORMAL, 0, &pair);
      mvwadd_wch(stdscr, row - 1, column - 1, &drawn);
    }
  }
  platform::CursorLook look = platform::lookOf(frame.cursor);
  // Curses visibility 0 hides the cursor, 1 is normal and 2 is very visible.
  curs_set(look == platform::CursorLook::hidden ? 0 : look == platform::CursorLook::block ? 2 : 1);
  wmove(stdscr, frame.cursorRow - 1, frame.cursorColumn - 1);
  // Forces the refresh to clear and redraw everything, as after a resize.
  clearok(stdscr, repaint ? TRUE : FALSE);
  wrefresh(stdscr);
  return written() - before;
}

}  // namespace bench
