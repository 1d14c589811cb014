#pragma once

namespace party {

// The count, the word-giver and the players, confirmed or corrected; true when accepted with Y,
// false when left with Escape.
bool enterRoster();

}  // namespace party
