#pragma once

namespace kids {

// Asks for the player's name into records.playerName; empty after Escape.
void askPlayerName();

}  // namespace kids
