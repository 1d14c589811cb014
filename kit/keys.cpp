#include "kit/keys.hpp"

#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {
std::uint8_t upcase(std::uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}
}  // namespace

void flushKeys() {
  while (platform::keyPressed()) state.lastKey = platform::readKey();
  state.lastKey = 0;
}

void waitEnterOrEscape() {
  flushKeys();
  readKeyAmong("\r\x1b");
}

std::uint8_t readKeyAmong(std::string_view accepted) {
  do {
    state.lastKey = platform::readKey();
  } while (accepted.find(static_cast<char>(state.lastKey)) == std::string_view::npos);
  return state.lastKey;
}

std::uint8_t readAnyKey() {
  state.lastKey = platform::readKey();
  return state.lastKey;
}

std::uint8_t readUpcasedKey() {
  state.lastKey = upcase(platform::readKey());
  return state.lastKey;
}

void upcaseText(std::string& text) {
  for (char& ch : text) ch = static_cast<char>(upcase(static_cast<std::uint8_t>(ch)));
}

}  // namespace kit
