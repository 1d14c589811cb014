/*
 * Clears the screen, then asks on kGiverScreen, which refuses an empty name.
 */
#include "party/giver_name.hpp"

#include "platform/pc.hpp"

namespace party {

std::optional<std::string> enterGiverName() {
  platform::clearScreen();
  return askEntry(kGiverScreen, kGiverHeading);
}

}  // namespace party
