#pragma once
#include <cstddef>

namespace kids {

inline constexpr std::size_t kMaxNameLength = 16;

// Asks for the player's name into records.playerName; empty after Escape.
void askPlayerName();

}  // namespace kids
