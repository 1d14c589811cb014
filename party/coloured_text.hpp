#pragma once
#include <string_view>

namespace party {

// Sets the colour and writes the text at the cursor; the colour stays in force.
void writeColoured(int colour, std::string_view text);

// An entry of a lettered list at the cursor: the letter and ": " in yellow, the text in white.
void writeLettered(char letter, std::string_view text);

}  // namespace party
