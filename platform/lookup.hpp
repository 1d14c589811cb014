#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A setting's value by its key (the variable's name, or the address key), or null when unset.
using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

// The environment variable's value, or nothing when it is not set. The one reader of the
// environment: everything else reads it through a Lookup.
std::optional<std::string> fromEnvironment(std::string_view name);

// The variable's value through the lookup, empty when it is not set.
std::string valueOrEmpty(const Lookup& lookup, std::string_view name);

}  // namespace platform
