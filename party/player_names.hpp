#pragma once
#include "kit/field.hpp"
#include "party/records.hpp"

namespace party {

// Asks for the names of players 1 to playerCount, each until one is typed. Escape ends it at
// once and leaves no roster to play with: every name is emptied.
kit::FieldEnd enterPlayerNames(PartyRoster& roster);

}  // namespace party
