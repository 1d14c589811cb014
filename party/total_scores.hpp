#pragma once

namespace party {

// The score sheet of the last game, until Enter.
void showTotalScores();

}  // namespace party
