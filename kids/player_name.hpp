#pragma once
#include <string>

namespace kids {

// Asks for the player's name into name, emptied first and edited as it is typed; empty after
// Escape.
void askPlayerName(std::string& name);

}  // namespace kids
