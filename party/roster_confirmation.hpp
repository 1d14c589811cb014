#pragma once
#include "party/lettered_list.hpp"
#include "party/records.hpp"

namespace party {

// Shows the roster, the word-giver as A and the players from B, until it is accepted with Y or
// left with Escape; any entry can be typed again and players added, up to O.
ListEnd confirmRoster(PartyRoster& roster);

}  // namespace party
