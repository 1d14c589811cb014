#include "party/player_names.hpp"

#include <optional>
#include <string>
#include <utility>

#include "party/edition.hpp"
#include "party/entry_screen.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

constexpr EntryScreen kNameScreen{6, {}, &kNameField, EmptyEntry::askedAgain};

}  // namespace

kit::FieldEnd enterPlayerNames(PartyRoster& roster) {
  platform::clearScreen();
  for (int player = 1; player <= roster.playerCount; ++player) {
    std::optional<std::string> name =
        askEntry(kNameScreen, "Please Enter Name of Player Number " + std::to_string(player));
    if (!name) {
      // Unnamed players must not play: choice 1 of the menu asks for a roster again.
      emptySlots(playersOf(roster));
      return kit::FieldEnd::escape;
    }
    setEntry(playersOf(roster), player, std::move(*name));
  }
  return kit::FieldEnd::enter;
}

}  // namespace party
