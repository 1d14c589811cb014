#pragma once
#include <string_view>

namespace kit {

// Writes a prompt with its key names in accent colours: < ( [ and > ) ] yellow, the enclosed
// text light cyan, / light magenta, the rest white. Ends the line when endLine is 1.
void printMarkup(std::string_view text, int endLine);

}  // namespace kit
