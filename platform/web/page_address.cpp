#include "platform/web/page_address.hpp"

#include "platform/web/page_bridge.hpp"

namespace platform::web {

std::optional<std::string> fromAddress(std::string_view key) {
  const std::string name(key);
  std::string value(64, '\0');
  // The string's own terminator takes the page's NUL; a longer value is asked for again.
  int length = gallows_address_value(name.c_str(), value.data(), value.size() + 1);
  if (length < 0) return std::nullopt;
  if (static_cast<std::size_t>(length) > value.size()) {
    value.resize(length);
    gallows_address_value(name.c_str(), value.data(), value.size() + 1);
  }
  value.resize(length);
  return value;
}

}  // namespace platform::web
