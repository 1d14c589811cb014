#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

// The value of a key in the page's address (?speed=0&seed=7), or null when the address lacks it:
// a lookup of the settings by their address keys.
std::optional<std::string> fromAddress(std::string_view key);

}  // namespace platform::web
