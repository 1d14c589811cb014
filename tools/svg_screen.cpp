#include "tools/svg_screen.hpp"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/types/cp437.hpp"

namespace tools {

namespace {

using platform::Frame;

constexpr int kBaseline = 15;       // from the top of a cell
constexpr double kFontSize = 16.6;  // a monospace advance of 0.6 em fills the cell width

std::string hex(platform::Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

std::string foreground(platform::Attr a) {
  return hex(foregroundRgb(a));
}
std::string background(platform::Attr a) {
  return hex(backgroundRgb(a));
}

bool blank(std::uint8_t glyph) {
  return platform::kCp437[glyph] == U' ' || platform::kCp437[glyph] == U'\u00A0';
}

// Drawn as text: neither blank nor a block.
bool lettered(std::uint8_t glyph) {
  return !blank(glyph) && blockOf(glyph) == nullptr;
}

void appendEscaped(std::string& out, char32_t c) {
  switch (c) {
    case U'<':
      out += "&lt;";
      break;
    case U'>':
      out += "&gt;";
      break;
    case U'&':
      out += "&amp;";
      break;
    default:
      platform::appendUtf8(out, c);
  }
}

void appendRect(std::string& out, double x, double y, double width, double height,
                const std::string& fill, double opacity = 1) {
  char text[160];
  std::snprintf(text, sizeof text, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"%s\"",
                x, y, width, height, fill.c_str());
  out += text;
  if (opacity < 1) {
    std::snprintf(text, sizeof text, " fill-opacity=\"%g\"", opacity);
    out += text;
  }
  out += "/>\n";
}

// Runs of one background colour within the columns; the picture's own black is left out.
void appendBackgrounds(std::string& out, const Frame& frame, int row, int first, int last) {
  const std::string page = hex(pageRgb());
  int column = first;
  while (column <= last) {
    const std::string fill = background(frame.at(column, row).attr);
    int end = column + 1;
    while (end <= last && background(frame.at(end, row).attr) == fill) ++end;
    if (fill != page) {
      appendRect(out, (column - 1) * kCellWidth, (row - 1) * kCellHeight,
                 (end - column) * kCellWidth, kCellHeight, fill);
    }
    column = end;
  }
}

// Runs of one block character in one colour within the columns.
void appendBlocks(std::string& out, const Frame& frame, int row, int first, int last) {
  int column = first;
  while (column <= last) {
    const platform::Cell& cell = frame.at(column, row);
    const Block* block = blockOf(cell.glyph);
    int end = column + 1;
    if (block) {
      // Half blocks side by side are drawn one by one: each fills half of its own cell.
      while (block->width == 1 && end <= last && frame.at(end, row).glyph == cell.glyph &&
             foreground(frame.at(end, row).attr) == foreground(cell.attr)) {
        ++end;
      }
      appendRect(out, (column - 1 + block->x) * kCellWidth, (row - 1 + block->y) * kCellHeight,
                 (end - column) * block->width * kCellWidth, block->height * kCellHeight,
                 foreground(cell.attr), block->opacity);
    }
    column = end;
  }
}

// Runs of text in one colour, each character placed on its own cell so that the columns hold in
// any font and any renderer; blanks and blocks in between are left out without breaking the run.
void appendText(std::string& out, const Frame& frame, int row) {
  const std::string y = std::to_string((row - 1) * kCellHeight + kBaseline);
  int column = 1;
  while (column <= platform::kColumns) {
    if (!lettered(frame.at(column, row).glyph)) {
      ++column;
      continue;
    }
    const std::string fill = foreground(frame.at(column, row).attr);
    out += "<text y=\"" + y + "\" fill=\"" + fill + "\">";
    for (; column <= platform::kColumns; ++column) {
      const platform::Cell& cell = frame.at(column, row);
      if (!lettered(cell.glyph)) continue;
      if (foreground(cell.attr) != fill) break;
      out += "<tspan x=\"" + std::to_string((column - 1) * kCellWidth) + "\">";
      appendEscaped(out, platform::kCp437[cell.glyph]);
      out += "</tspan>";
    }
    out += "</text>\n";
  }
}

// The page and the shapes of the cells in the view.
void appendShapes(std::string& out, const Frame& frame, View view) {
  appendRect(out, view.x, view.y, view.width, view.height, hex(pageRgb()));
  const CellRange cells = cellsIn(view);
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    appendBackgrounds(out, frame, row, cells.firstColumn, cells.lastColumn);
  }
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    appendBlocks(out, frame, row, cells.firstColumn, cells.lastColumn);
  }
}

}  // namespace

std::string svgOfFrame(const Frame& frame) {
  const int width = platform::kColumns * kCellWidth;
  const int height = platform::kRows * kCellHeight;
  char head[400];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                "viewBox=\"0 0 %d %d\" font-family=\"'DejaVu Sans Mono', Consolas, monospace\" "
                "font-size=\"%g\">\n",
                width, height, width, height, kFontSize);
  std::string out = head;
  appendShapes(out, frame, {0, 0, width, height});
  for (int row = 1; row <= platform::kRows; ++row) appendText(out, frame, row);
  out += "</svg>\n";
  return out;
}

std::string svgIconOfFrame(const Frame& frame, View view, int size) {
  char head[200];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                "viewBox=\"%d %d %d %d\">\n",
                size, size, view.x, view.y, view.width, view.height);
  std::string out = head;
  appendShapes(out, frame, view);
  out += "</svg>\n";
  return out;
}

}  // namespace tools
