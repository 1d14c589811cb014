#pragma once
#include <cstddef>
#include <string>

namespace kids {

inline constexpr std::size_t kMaxNameLength = 16;

// Asks for the player's name into name, emptied first and edited as it is typed; empty after
// Escape.
void askPlayerName(std::string& name);

}  // namespace kids
