#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kids {

// The names given to a child who types none.
inline constexpr std::array<std::string_view, 13> FallbackNames = {
    "Hey You", "Big Mac", "Sue",   "Jean",    "Gene",   "Jane", "Johnny",
    "Butch",   "Maggie",  "Ralph", "Roxanne", "Buster", "Missy"};

// Pretends to think aloud, then announces and returns one of FallbackNames.
std::string pickFallbackName();

}  // namespace kids
