#pragma once

namespace party {

// The hub of gallowsfest: every screen is reached from it; returns when choice 6 is made.
void partyOptionsMenu();

}  // namespace party
