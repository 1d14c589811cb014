#pragma once
#include <string_view>

#include "party/lettered_list.hpp"
#include "party/records.hpp"

namespace party {

// The word-giver types 1 to 12 mystery words; accepted with Y, or abandoned. Beginning a list
// clears the score sheet: the last game's scores are gone, whatever becomes of the list.
ListEnd enterMysteryWords(std::string_view giverName, MysteryWords& mystery, ScoreSheet& sheet);

}  // namespace party
