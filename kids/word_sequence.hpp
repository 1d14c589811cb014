#pragma once

namespace kids {

// Plays word after word until the player leaves with Escape or M (left in kit::state.lastKey).
void runWordSequence();

}  // namespace kids
