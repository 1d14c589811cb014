#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "kit/field.hpp"

namespace party {

// What an empty entry does: stored as it is, left out (the entry keeps what it had), or not
// accepted (the heading and the field again).
enum class EmptyEntry { stored, ignored, askedAgain };

// A screen that asks for one entry of the roster or the word list, below its heading.
struct EntryScreen {
  int headingRow;
  kit::Prompts prompts;  // shown before the field, which may show prompts of its own
  const kit::Field* field;
  EmptyEntry empty;
};

// The heading in light green on its row, then the field; empty after Escape. The caller has
// cleared the screen.
std::optional<std::string> askEntry(const EntryScreen& screen, std::string_view heading);

}  // namespace party
