#pragma once
#include <optional>
#include <string_view>

namespace party {

inline constexpr int kMinPlayers = 2;

// The count as typed: leading blanks, an optional sign, then digits to the end; any other text,
// the empty one included, is 0.
int countFromText(std::string_view text);

// The count screen and its field: empty after Escape; otherwise the typed count, which the caller
// checks.
std::optional<int> askPlayerCount();

}  // namespace party
