/*
 * Reads keys from the platform's queue and records each one in state.session.lastKey, so callers
 * can look back at the key that ended a wait. The filtering waits loop silently until an accepted
 * code arrives.
 */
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
  while (platform::keyPressed()) state.session.lastKey = platform::readKey();
  state.session.lastKey = 0;
}

std::uint8_t waitEnterOrEscape() {
  flushKeys();
  return readKeyAmong("\r\x1b");
}

std::uint8_t readKeyAmong(std::string_view accepted) {
  do {
    state.session.lastKey = platform::readKey();
  } while (accepted.find(static_cast<char>(state.session.lastKey)) == std::string_view::npos);
  return state.session.lastKey;
}

std::uint8_t readAnyKey() {
  state.session.lastKey = platform::readKey();
  return state.session.lastKey;
}

std::uint8_t readUpcasedKey() {
  state.session.lastKey = upcase(platform::readKey());
  return state.session.lastKey;
}

void upcaseText(std::string& text) {
  for (char& ch : text) ch = static_cast<char>(upcase(static_cast<std::uint8_t>(ch)));
}

}  // namespace kit
