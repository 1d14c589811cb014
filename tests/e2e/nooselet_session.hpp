#pragma once
#include "session.hpp"

namespace e2e {

// The whole menu of nooselet is on the screen and the program waits for a choice.
inline bool atMenu(PtySession& s) {
  return s.waitForText(25, 5, "Nooselet Options Menu") &&
         s.waitForText(30, 23, "Games For Good Company") &&
         s.waitFor([&] { return s.waitingForKey(); });
}

}  // namespace e2e
