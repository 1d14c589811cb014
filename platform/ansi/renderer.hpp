#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/ansi/colour.hpp"
#include "platform/ansi/glyphs.hpp"
#include "platform/ansi/terminal_kind.hpp"
#include "platform/types/frame.hpp"

namespace platform::ansi {

// Turns frames into the bytes that show them, keeping what the terminal shows so that only
// changed cells are written, each colour change and cursor move in its shortest form. Pure: the
// caller writes the bytes.
class Renderer {
 public:
  explicit Renderer(TerminalKind kind);

  // Brings the terminal from what it shows to `frame`: every cell when it shows something else.
  void draw(const Frame& frame, std::string& out);
  // Asks for a larger window in the middle of a terminal of columns x rows; the next draw
  // repaints everything.
  void drawTooSmall(int columns, int rows, std::string& out);
  // The terminal shows something unknown (resized, suspended): the next draw repaints everything.
  void invalidate() { valid_ = false; }
  // The orderly end: the frame stays, the cursor stands where the frame has it, visible in the
  // user's shape, colours and autowrap as the terminal had them.
  void drawEnd(const Frame& frame, std::string& out);
  // Gives the terminal back at any moment, even in the middle of a sequence, and leaves the
  // cursor at the start of the screen's last row.
  std::string restoreBytes() const;

 private:
  bool looksSame(const Cell& a, const Cell& b) const;
  void clear(const Frame& frame, std::string& out);
  void setPen(Attr attr, std::string& out);
  std::string horizontalMove(int column, int row, const Frame& frame) const;
  void moveTo(int column, int row, const Frame& frame, std::string& out);
  bool blanksToTheEnd(const Frame& frame, int column, int row) const;
  void drawCells(const Frame& frame, std::string& out);
  void drawChanges(const Frame& frame, std::string& out);
  void drawCursor(const Frame& frame, std::string& out);
  std::string givenBack() const;

  TerminalKind kind_;
  GlyphTable glyphs_;
  std::array<SgrParts, 0x400> sgr_;  // by attribute
  bool valid_ = false;               // shown_, pen_ and the cursor state are what it shows
  Frame shown_{};
  Attr pen_ = kTerminalColours;
  int column_ = 0, row_ = 0;  // where the terminal's cursor stands; 0 when unknown
  std::optional<bool> cursorVisible_;
  std::optional<CursorLook> cursorLook_;
};

}  // namespace platform::ansi
