#include "platform/ansi/renderer.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/ansi/colour.hpp"

namespace platform::ansi {

namespace {

constexpr std::string_view kAutowrapOff = "\x1b[?7l";
constexpr std::string_view kAutowrapOn = "\x1b[?7h";
constexpr std::string_view kReset = "\x1b[m";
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

// CUP with its defaults left out: "\x1b[H" is the top left corner, "\x1b[5H" the start of row 5.
std::string cursorTo(int column, int row) {
  std::string out = "\x1b[";
  if (row > 1) out += std::to_string(row);
  if (column > 1) out += ';' + std::to_string(column);
  return out + 'H';
}

// A relative move of n cells in the direction CSI `final` (A up, B down, C right, D left).
std::string stepBy(int n, char final) {
  return "\x1b[" + (n > 1 ? std::to_string(n) : std::string()) + final;
}

// ECH: n cells from the cursor on become blanks in the pen's background, the cursor unmoved.
std::string eraseCells(int n) {
  return stepBy(n, 'X');
}

std::string shortest(std::initializer_list<std::string> options) {
  return *std::min_element(
      options.begin(), options.end(),
      [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

void addParameter(std::string& parameters, std::string_view parameter) {
  if (!parameters.empty()) parameters += ';';
  parameters += parameter;
}

// The SGR that selects `to` from the terminal's reset state.
std::string resetTo(const SgrParts& to) {
  std::string parameters;
  if (to.blink) addParameter(parameters, "5");
  if (to.fg != "39") addParameter(parameters, to.fg);
  if (to.bg != "49") addParameter(parameters, to.bg);
  return parameters.empty() ? std::string(kReset) : "\x1b[0;" + parameters + 'm';
}

// The SGR that takes the pen from `from` to `to`: the parts that change, or a reset and the parts
// that are not the terminal's own, whichever is shorter.
std::string penChange(const SgrParts& from, const SgrParts& to) {
  std::string parameters;
  if (from.blink != to.blink) addParameter(parameters, to.blink ? "5" : "25");
  if (from.fg != to.fg) addParameter(parameters, to.fg);
  if (from.bg != to.bg) addParameter(parameters, to.bg);
  if (parameters.empty()) return "";
  return shortest({"\x1b[" + parameters + 'm', resetTo(to)});
}

}  // namespace

Renderer::Renderer(TerminalKind kind) : kind_(kind), glyphs_(glyphTable(kind.utf8)) {
  for (std::size_t a = 0; a < sgr_.size(); ++a) {
    sgr_[a] = sgrPartsOf(static_cast<Attr>(a), kind.depth);
  }
}

// A blank shows only its background.
bool Renderer::looksSame(const Cell& a, const Cell& b) const {
  if (a == b) return true;
  if (glyphs_[a.glyph] != glyphs_[b.glyph]) return false;
  const SgrParts& pa = sgr_[a.attr & 0x3FF];
  const SgrParts& pb = sgr_[b.attr & 0x3FF];
  return glyphs_[a.glyph] == " " ? pa.bg == pb.bg : pa == pb;
}

// Clears the screen, then erases it to the background most of the frame's blanks have where the
// terminal's erase takes the pen's background, so that those cells need not be written.
void Renderer::clear(const Frame& frame, std::string& out) {
  Attr blank = kTerminalColours;
  if (kind_.backColourErase) {
    auto backgroundKey = [](Attr attr) { return terminalBg(attr) ? kTerminalBg : attr & 0x70; };
    std::array<int, kTerminalBg + 1> count{};
    for (const Cell& cell : frame.cells) {
      if (glyphs_[cell.glyph] != " ") continue;
      if (++count[backgroundKey(cell.attr)] > count[backgroundKey(blank)]) {
        blank = terminalBg(cell.attr) ? kTerminalColours
                                      : withBackground(kTerminalColours, backgroundOf(cell.attr));
      }
    }
  }
  out += kAutowrapOff;
  out += kReset;
  out += kClear;
  pen_ = kTerminalColours;
  column_ = row_ = 1;
  for (Cell& cell : shown_.cells) cell = Cell{' ', kTerminalColours};
  if (looksSame(Cell{' ', blank}, shown_.cells[0])) return;
  // The terminal may be larger than the screen: each row is erased within the screen's columns.
  setPen(blank, out);
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) out += stepBy(1, 'B');
    out += eraseCells(kColumns);
  }
  row_ = kRows;
  for (Cell& cell : shown_.cells) cell = Cell{' ', blank};
}

void Renderer::setPen(Attr attr, std::string& out) {
  out += penChange(sgr_[pen_ & 0x3FF], sgr_[attr & 0x3FF]);
  pen_ = attr;
}

// From the cursor's column to `column` on its row: a relative step, a carriage return and a step,
// or the glyphs already there written again in the pen they are shown in. Empty when none serves.
std::string Renderer::horizontalMove(int column, int row, const Frame& frame) const {
  std::string best;
  auto consider = [&best](const std::string& option) {
    if (best.empty() || option.size() < best.size()) best = option;
  };
  // Rewriting from `from` onwards: every cell on the way must look the same in the pen.
  auto rewrite = [&](int from) {
    std::string glyphs;
    for (int c = from; c < column; ++c) {
      const Cell& cell = frame.at(c, row);
      if (!looksSame(Cell{cell.glyph, pen_}, shown_.at(c, row))) return std::string();
      glyphs += glyphs_[cell.glyph];
    }
    return glyphs;
  };
  if (column_ > 0 && column > column_) {
    consider(stepBy(column - column_, 'C'));
    std::string again = rewrite(column_);
    if (!again.empty()) consider(again);
  }
  if (column_ > 0 && column < column_) {
    consider(stepBy(column_ - column, 'D'));
    if (column_ - column <= 2) consider(std::string(column_ - column, '\b'));
  }
  if (column == 1) {
    consider("\r");
  } else if (column != column_) {
    consider("\r" + stepBy(column - 1, 'C'));
    std::string again = rewrite(1);
    if (!again.empty()) consider("\r" + again);
  }
  return best;
}

void Renderer::moveTo(int column, int row, const Frame& frame, std::string& out) {
  if (column == column_ && row == row_) return;
  std::string move = cursorTo(column, row);
  if (row_ > 0) {
    std::string vertical;
    if (row > row_) vertical = stepBy(row - row_, 'B');
    if (row < row_) vertical = stepBy(row_ - row, 'A');
    std::string horizontal = column == column_ ? "" : horizontalMove(column, row, frame);
    if (column == column_ || !horizontal.empty()) {
      // The carriage return or the glyphs go after the vertical step, on the target row.
      move = shortest({move, vertical + horizontal});
    }
  }
  out += move;
  column_ = column;
  row_ = row;
}

// From `column` to the screen's edge, the row is blanks in the pen's background, and enough of
// them change that erasing them is shorter than writing them; where the terminal's erase takes the
// pen's background, or that background is the terminal's own.
bool Renderer::blanksToTheEnd(const Frame& frame, int column, int row) const {
  constexpr int kWorthAnErase = 3;
  const SgrParts& pen = sgr_[pen_ & 0x3FF];
  if (!kind_.backColourErase && pen.bg != "49") return false;
  int changed = 0;
  for (int c = column; c <= kColumns; ++c) {
    const Cell& cell = frame.at(c, row);
    if (glyphs_[cell.glyph] != " " || sgr_[cell.attr & 0x3FF].bg != pen.bg) return false;
    if (!looksSame(cell, shown_.at(c, row))) ++changed;
  }
  return changed >= kWorthAnErase;
}

void Renderer::drawCells(const Frame& frame, std::string& out) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = frame.at(column, row);
      if (looksSame(cell, shown_.at(column, row))) continue;
      moveTo(column, row, frame, out);
      bool blank = glyphs_[cell.glyph] == " ";
      setPen(cell.attr, out);
      if (blank && blanksToTheEnd(frame, column, row)) {
        out += eraseCells(kColumns + 1 - column);
        break;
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
  moveTo(frame.cursorColumn, frame.cursorRow, frame, out);
  if (cursorVisible_ != true) out += kShowCursor;
  cursorVisible_ = true;
}

// A frame that changes most of the screen (a new screen) costs less drawn on a cleared one: both
// are worked out and the shorter sent.
void Renderer::drawChanges(const Frame& frame, std::string& out) {
  constexpr std::size_t kWorthAClear = 128;
  const Frame before = shown_;
  const Attr pen = pen_;
  const int column = column_, row = row_;
  std::string changes;
  drawCells(frame, changes);
  if (changes.size() < kWorthAClear) {
    out += changes;
    return;
  }
  const Attr penAfter = pen_;
  const int columnAfter = column_, rowAfter = row_;
  shown_ = before;
  pen_ = pen;
  column_ = column;
  row_ = row;
  std::string repaint;
  clear(frame, repaint);
  drawCells(frame, repaint);
  if (repaint.size() < changes.size()) {
    out += repaint;
    return;
  }
  out += changes;
  pen_ = penAfter;
  column_ = columnAfter;
  row_ = rowAfter;
}

void Renderer::draw(const Frame& frame, std::string& out) {
  if (!valid_) {
    clear(frame, out);
    cursorVisible_.reset();
    cursorLook_.reset();
    valid_ = true;
  }
  std::size_t start = out.size();
  drawChanges(frame, out);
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
  moveTo(frame.cursorColumn, frame.cursorRow, frame, out);
  out += givenBack();
}

std::string Renderer::restoreBytes() const {
  std::string out(kCancel);
  out += givenBack();
  out += cursorTo(1, kRows);
  return out;
}

}  // namespace platform::ansi
