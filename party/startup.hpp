#pragma once

namespace party {

// Prepares the console and empties the records: no roster, no words, no scores.
void partyStartup();

}  // namespace party
