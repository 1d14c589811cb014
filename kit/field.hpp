#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/prompts.hpp"

// The bracketed input field: one engine, whose fields differ only in the data below.
namespace kit {

enum class FieldEnd { enter, escape };

struct FieldResult {
  std::string text;  // empty after Escape
  FieldEnd end;
};

enum class FieldCue { click, tick };

struct Field {
  int column;  // the opening bracket; the text starts right after it
  int row;
  int width;        // characters kept; the closing bracket stands at column + width + 1
  int blanks;       // written after the opening bracket; the closing bracket is drawn apart
  Prompts prompts;  // shown as it opens, before the brackets
  bool clicksOnOpening;
  bool flushesOnOpening;
  bool hidesCursorAtEnd;
  FieldCue echoCue;          // after each accepted character and each Backspace that leaves text
  std::uint8_t refusedKey;   // lastKey after a refused key
  std::string_view letters;  // empty: every key is taken as typed; else a-z are upper-cased and
                             // only these are taken
};

// Runs the field until Enter or Escape, editing text in place (emptied as the field opens, and
// again by Escape); the colour is white afterwards.
FieldEnd editField(const Field& field, std::string& text);
// The same with a text of its own, handed back with how the field ended.
FieldResult editField(const Field& field);

}  // namespace kit
