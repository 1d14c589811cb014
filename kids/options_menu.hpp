#pragma once

namespace kids {

// The hub of nooselet: every screen is reached from it; returns when the user leaves with I or
// Escape.
void kidsOptionsMenu();

}  // namespace kids
