#pragma once
#include <string_view>

#include "kit/field.hpp"

namespace party {

// The characters a mystery word may hold.
inline constexpr std::string_view wordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-";

// The letters-only field of one mystery word on row 11, upper case; it shows no prompt lines.
extern const kit::Field wordField;

// The word field run once; the caller shows the prompts.
kit::FieldResult editWordField();

}  // namespace party
