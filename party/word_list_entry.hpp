#pragma once

namespace party {

// The word-giver types 1 to 12 mystery words; true when the list was accepted with Y, false when
// it was abandoned. Clears the score sheet as it begins.
bool enterMysteryWords();

}  // namespace party
