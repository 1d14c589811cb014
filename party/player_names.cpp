#include "party/player_names.hpp"
#include "party/edition.hpp"

#include <string>
#include <utility>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "party/records.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

// A typed name, or Escape.
kit::FieldResult askName(int player) {
  for (;;) {
    kit::setColour(kit::colour::lightGreen);
    kit::centreRow(6, "Please Enter Name of Player Number " + std::to_string(player));
    kit::FieldResult name = kit::editField(kNameField);
    if (name.end == kit::FieldEnd::escape || !name.text.empty()) return name;
  }
}

}  // namespace

kit::FieldEnd enterPlayerNames() {
  platform::clearScreen();
  PartyRoster& roster = records.roster;
  for (int player = 1; player <= roster.playerCount; ++player) {
    kit::FieldResult name = askName(player);
    if (name.end == kit::FieldEnd::escape) {
      // Unnamed players must not play: choice 1 of the menu asks for a roster again.
      for (std::string& slot : roster.playerNames) slot.clear();
      return kit::FieldEnd::escape;
    }
    roster.playerNames[static_cast<std::size_t>(player - 1)] = std::move(name.text);
  }
  return kit::FieldEnd::enter;
}

}  // namespace party
