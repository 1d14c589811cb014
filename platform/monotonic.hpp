#pragma once
#include <chrono>

#include "platform/device.hpp"

namespace platform {

// The monotonic clock in milliseconds; never goes back, and runs on while the program is stopped.
inline Millis monotonicMillis() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
