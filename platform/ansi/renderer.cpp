#include "platform/ansi/renderer.hpp"

#include <string_view>

#include "platform/ansi/colour.hpp"

namespace platform::ansi {

namespace {

constexpr std::string_view kAutowrapOff = "\x1b[?7l";
constexpr std::string_view kAutowrapOn = "\x1b[?7h";
constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kClear = "\x1b[H\x1b[2J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
// Cancels a sequence that a signal may have cut short.
constexpr std::string_view kCancel = "\x18";
constexpr std::string_view kTooSmall = "Please make the window at least 80 x 25";
constexpr std::string_view kTooSmallShort = "80 x 25 please";

// DECSCUSR steady underline and block; the Linux console has its own cursor codes.
std::string_view shapeCode(CursorLook look, bool linuxConsole) {
  if (linuxConsole) return look == CursorLook::block ? "\x1b[?6c" : "\x1b[?2c";
  return look == CursorLook::block ? "\x1b[2 q" : "\x1b[4 q";
}

std::string_view userShape(bool linuxConsole) {
  return linuxConsole ? "\x1b[?0c" : "\x1b[0 q";
}

std::string cursorTo(int column, int row) {
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

}  // namespace

Renderer::Renderer(TerminalKind kind) : kind_(kind), glyphs_(glyphTable(kind.utf8)) {
  for (std::size_t a = 0; a < sgr_.size(); ++a) sgr_[a] = sgrOf(static_cast<Attr>(a), kind.depth);
}

bool Renderer::looksSame(const Cell& a, const Cell& b) const {
  return a == b ||
         (glyphs_[a.glyph] == glyphs_[b.glyph] && sgr_[a.attr & 0x3FF] == sgr_[b.attr & 0x3FF]);
}

void Renderer::moveTo(int column, int row, std::string& out) {
  if (column == column_ && row == row_) return;
  out += cursorTo(column, row);
  column_ = column;
  row_ = row;
}

void Renderer::drawCells(const Frame& frame, std::string& out) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = frame.at(column, row);
      if (looksSame(cell, shown_.at(column, row))) continue;
      moveTo(column, row, out);
      const std::string& sgr = sgr_[cell.attr & 0x3FF];
      if (sgr != sgr_[pen_ & 0x3FF]) {
        out += sgr;
        pen_ = cell.attr;
      }
      out += glyphs_[cell.glyph];
      // Without autowrap the cursor stays on the last column, but terminals disagree on it.
      column_ = column < kColumns ? column + 1 : 0;
    }
  }
  shown_ = frame;
}

void Renderer::drawCursor(const Frame& frame, std::string& out) {
  CursorLook look = lookOf(frame.cursor);
  if (look == CursorLook::hidden) {
    if (cursorVisible_ != false) out += kHideCursor;
    cursorVisible_ = false;
    return;
  }
  if (cursorLook_ != look) out += shapeCode(look, kind_.linuxConsole);
  cursorLook_ = look;
  moveTo(frame.cursorColumn, frame.cursorRow, out);
  if (cursorVisible_ != true) out += kShowCursor;
  cursorVisible_ = true;
}

void Renderer::draw(const Frame& frame, std::string& out) {
  if (!valid_) {
    out += kAutowrapOff;
    out += kReset;
    out += kClear;
    shown_ = Frame{};
    pen_ = kTerminalColours;
    column_ = row_ = 1;
    cursorVisible_.reset();
    cursorLook_.reset();
    valid_ = true;
  }
  std::size_t start = out.size();
  drawCells(frame, out);
  // A visible cursor would run along the cells being drawn.
  if (out.size() > start && cursorVisible_ == true) {
    out.insert(start, kHideCursor);
    cursorVisible_ = false;
  }
  drawCursor(frame, out);
}

void Renderer::drawTooSmall(int columns, int rows, std::string& out) {
  std::string_view text =
      columns >= static_cast<int>(kTooSmall.size()) ? kTooSmall : kTooSmallShort;
  if (static_cast<int>(text.size()) > columns) text = text.substr(0, columns);
  out += kAutowrapOff;
  out += kReset;
  out += kHideCursor;
  out += kClear;
  out += cursorTo((columns - static_cast<int>(text.size())) / 2 + 1, (rows + 1) / 2);
  out += text;
  valid_ = false;
}

std::string Renderer::givenBack() const {
  std::string out(kReset);
  out += kAutowrapOn;
  out += userShape(kind_.linuxConsole);
  out += kShowCursor;
  return out;
}

void Renderer::drawEnd(const Frame& frame, std::string& out) {
  draw(frame, out);
  moveTo(frame.cursorColumn, frame.cursorRow, out);
  out += givenBack();
}

std::string Renderer::restoreBytes() const {
  std::string out(kCancel);
  out += givenBack();
  out += cursorTo(1, kRows);
  return out;
}

}  // namespace platform::ansi
