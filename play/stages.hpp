#pragma once

namespace play {

inline constexpr int kStages = 10;
// The miss after the last stage hangs the man; a hung or abandoned word scores it.
inline constexpr int kHangingMiss = kStages + 1;

// Draws stage n (1 to 10) of the gallows and the figure, the one the n-th miss brings; the
// colour is white afterwards.
void drawStage(int n);

}  // namespace play
