#pragma once
#include "party/lettered_list.hpp"
#include "party/records.hpp"

namespace party {

// Shows the mystery words from A until they are accepted with Y or left with Escape; any word can
// be typed again and words added, up to L.
ListEnd confirmWords(MysteryWords& mystery);

}  // namespace party
