#pragma once
#include "party/lettered_list.hpp"
#include "party/records.hpp"

namespace party {

// The count, the word-giver and the players, confirmed or corrected; accepted with Y, abandoned
// with Escape. Beginning a roster drops the last list's words, whatever becomes of the roster.
ListEnd enterRoster(PartyRoster& roster, MysteryWords& mystery);

}  // namespace party
