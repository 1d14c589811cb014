/*
 * Computes the score percentage as words tried minus missed, over tried, times 100. For example,
 * 10 tried and 1 missed gives 90.
 */
#include "kids/records.hpp"

namespace kids {

double scorePercent(const TurnTally& tally) {
  if (tally.wordsTried == 0) return 0;
  return static_cast<double>(tally.wordsTried - tally.wordsMissed) /
         static_cast<double>(tally.wordsTried) * 100.0;
}

}  // namespace kids
