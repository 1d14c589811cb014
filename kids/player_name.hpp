#pragma once
#include <cstddef>
#include <string>

namespace kids {

inline constexpr std::size_t kMaxNameLength = 16;

// Asks for the player's name; empty after Escape.
std::string askPlayerName();

}  // namespace kids
