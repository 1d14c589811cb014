#pragma once
#include "party/records.hpp"

namespace party {

// Prepares the console and empties the records: no roster, no words, no scores.
void partyStartup(PartyRecords& records);

}  // namespace party
