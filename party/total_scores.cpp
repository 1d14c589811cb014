#include "party/total_scores.hpp"

namespace party {

void showTotalScores() {}

}  // namespace party
