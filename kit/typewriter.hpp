#pragma once
#include <string_view>

namespace kit {

// Writes the text at the cursor one character at a time with the program's pause (and tick).
void typewrite(std::string_view text);

}  // namespace kit
