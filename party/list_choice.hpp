#pragma once
#include <cstdint>

namespace party {

// Waits for Y, Escape or a letter from A to lastLetter on a confirmation screen, upper-cased;
// other keys are dropped without a sound.
std::uint8_t readListChoice(char lastLetter);

}  // namespace party
