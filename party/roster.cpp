#include "party/roster.hpp"

#include <optional>
#include <string>
#include <utility>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "party/giver_name.hpp"
#include "party/player_count.hpp"
#include "party/player_names.hpp"
#include "party/roster_confirmation.hpp"

namespace party {

namespace {

// Asks for the count until it is one of 2 to 14; false after Escape. Each try begins the roster
// afresh and drops the last list's words; their count is left for the next list to reset.
bool countPlayers(PartyRoster& roster, MysteryWords& mystery) {
  for (;;) {
    emptySlots(wordsOf(mystery));
    clearList(playersOf(roster));
    const std::optional<int> count = askPlayerCount();
    if (!count) return false;
    roster.playerCount = *count;
    if (*count >= kMinPlayers && *count <= kMaxPlayers) return true;
    kit::buzzCue();
  }
}

ListEnd rosterScreens(PartyRoster& roster, MysteryWords& mystery) {
  if (!countPlayers(roster, mystery)) return ListEnd::abandoned;
  std::optional<std::string> giver = enterGiverName();
  if (!giver) return ListEnd::abandoned;
  roster.giverName = std::move(*giver);
  if (enterPlayerNames(roster) == kit::FieldEnd::escape) return ListEnd::abandoned;
  return confirmRoster(roster);
}

}  // namespace

ListEnd enterRoster(PartyRoster& roster, MysteryWords& mystery) {
  const ListEnd end = rosterScreens(roster, mystery);
  kit::hideCursor();
  kit::setColour(kit::colour::white);
  return end;
}

}  // namespace party
