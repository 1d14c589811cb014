#include "party/roster.hpp"

#include <optional>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "party/giver_name.hpp"
#include "party/player_count.hpp"
#include "party/player_names.hpp"
#include "party/records.hpp"
#include "party/roster_confirmation.hpp"

namespace party {

namespace {

bool leaveWithEscape() {
  kit::hideCursor();
  kit::setColour(kit::colour::white);
  return false;
}

}  // namespace

bool enterRoster() {
  for (;;) {
    const std::optional<int> count = askPlayerCount();
    if (!count) return leaveWithEscape();
    records.roster.playerCount = *count;
    if (*count >= kMinPlayers && *count <= kMaxPlayers) break;
    kit::buzzCue();
  }
  if (enterGiverName() == kit::FieldEnd::escape) return leaveWithEscape();
  if (enterPlayerNames() == kit::FieldEnd::escape) return leaveWithEscape();
  return confirmRoster();
}

}  // namespace party
