#pragma once

namespace party {

// Every player plays every word in turn; fills the score sheet and makes the scores available.
void runTurns();

}  // namespace party
