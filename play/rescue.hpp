#pragma once
#include <string_view>

namespace play {

struct PlayStyle;

// The solved word: the gallows taken down, the whole figure standing on a new base, "Correct, "
// with the name on row 18, and the fanfare.
void drawRescue(int length, std::string_view playerName, const PlayStyle& style);

}  // namespace play
