#pragma once
#include <string>
#include <string_view>

namespace platform {

// A text from the user as a message on standard error shows it: a control byte could act on the
// terminal, so each one is a '?'.
std::string printable(std::string_view text);

}  // namespace platform
