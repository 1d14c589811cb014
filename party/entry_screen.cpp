/*
 * Repeats the heading, the prompts and the field until an answer can be returned. Escape yields
 * nullopt at once. An empty text is returned unless the rule is askedAgain, and the ignored rule
 * is left to the caller.
 */
#include "party/entry_screen.hpp"

#include "kit/colours.hpp"
#include "kit/display.hpp"

namespace party {

std::optional<std::string> askEntry(const EntryScreen& screen, std::string_view heading) {
  for (;;) {
    kit::setColour(kit::colour::lightGreen);
    kit::centreRow(screen.headingRow, heading);
    kit::showPrompts(screen.prompts);
    kit::FieldResult entry = kit::editField(*screen.field);
    if (entry.end == kit::FieldEnd::escape) return std::nullopt;
    if (!entry.text.empty() || screen.empty != EmptyEntry::askedAgain) return entry.text;
  }
}

}  // namespace party
