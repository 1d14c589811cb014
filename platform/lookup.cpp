/*
 * Reads environment variables as optional strings, and turns an unset lookup result into an empty
 * string.
 */
#include "platform/lookup.hpp"

#include <cstdlib>

namespace platform {

std::optional<std::string> fromEnvironment(std::string_view name) {
  // getenv needs a terminated string, so the name is copied first.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return value;
}

std::string valueOrEmpty(const Lookup& lookup, std::string_view name) {
  return lookup(name).value_or("");
}

}  // namespace platform
