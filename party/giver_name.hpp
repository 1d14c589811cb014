#pragma once
#include "kit/field.hpp"

namespace party {

// Asks for the word-giver's name until one is typed; Escape leaves giverName as it was.
kit::FieldEnd enterGiverName();

}  // namespace party
