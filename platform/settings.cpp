#include "platform/settings.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

const char* variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

Settings readSettings() {
  Settings s;
  if (const char* v = variable("GALLOWS_SPEED")) {
    char* end = nullptr;
    double speed = std::strtod(v, &end);
    if (*end == '\0' && std::isfinite(speed) && speed >= 0 && speed <= 100) s.speed = speed;
  }
  if (const char* v = variable("GALLOWS_SEED")) {
    char* end = nullptr;
    unsigned long long seed = std::strtoull(v, &end, 10);
    if (*end == '\0') s.seed = static_cast<std::uint32_t>(seed);
  }
  if (const char* v = variable("GALLOWS_SOUND")) s.sound = v;
  return s;
}

}  // namespace platform
