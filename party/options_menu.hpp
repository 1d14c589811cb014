#pragma once
#include "party/records.hpp"

namespace party {

// The hub of gallowsfest: every screen is reached from it, with the records it needs; returns
// when choice 6 is made.
void partyOptionsMenu(PartyRecords& records);

}  // namespace party
