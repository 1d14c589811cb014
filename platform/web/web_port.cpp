/*
 * Passes bytes, input, waits and announcements straight to the page's bridge functions; now is the
 * browser's high-resolution clock in milliseconds.
 */
#include "platform/web/web_port.hpp"

#include <emscripten.h>

#include <algorithm>

#include "platform/web/page_bridge.hpp"

namespace platform::web {

void WebPort::write(std::string_view bytes) {
  gallows_write(bytes.data(), bytes.size());
}

std::size_t WebPort::read(std::span<std::uint8_t> buffer) {
  return gallows_take_input(buffer.data(), buffer.size());
}

void WebPort::wait(std::optional<Millis> until, bool forKey) {
  // A deadline already past waits 0 ms; no deadline sends -1, which waits for input only.
  gallows_wait_input(until ? std::max(*until - now(), 0.0) : -1, forKey);
}

Millis WebPort::now() {
  return emscripten_get_now();
}

void WebPort::end(std::string_view lastBytes) {
  // Only the first end writes its bytes.
  if (ended_) return;
  ended_ = true;
  write(lastBytes);
}

void WebPort::announce(std::string_view said, std::string_view screen) {
  gallows_announce(said.data(), said.size(), screen.data(), screen.size());
}

}  // namespace platform::web
