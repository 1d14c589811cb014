#pragma once

namespace play {

inline constexpr int kStages = 10;

// Draws stage n (1 to 10) of the gallows and the figure, the one the n-th miss brings; the
// colour is white afterwards.
void drawStage(int n);

}  // namespace play
