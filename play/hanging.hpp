#pragma once
#include <string_view>

namespace play {

struct PlayStyle;

// The eleventh miss: the whole word shown, the trapdoor opens with its sound, the falling tone,
// the figure swings its limbs and is left hanging, and "You are hung, " with the name on row 18.
void drawHanging(std::string_view word, std::string_view playerName, const PlayStyle& style);

}  // namespace play
