#pragma once
#include <chrono>

#include "platform/device.hpp"

namespace platform {

// The monotonic clock in milliseconds: the real terminal's now() and the live speaker's time base.
inline Millis monotonicMillis() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
