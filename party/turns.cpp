#include "party/turns.hpp"

namespace party {

void runTurns() {}

}  // namespace party
