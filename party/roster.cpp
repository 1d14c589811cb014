#include "party/roster.hpp"

namespace party {

bool enterRoster() {
  return false;
}

}  // namespace party
