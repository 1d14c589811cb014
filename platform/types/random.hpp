#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The pseudo-random generator: seeded once, then a whole number 0 to n - 1 per draw.
struct Random {
  std::mt19937 engine{1993};
  bool seedFixed = false;  // GALLOWS_SEED or a test fixed it; randomize keeps it

  void seed(std::uint32_t value) { engine.seed(value); }
  int below(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(engine() % static_cast<std::uint32_t>(n));
  }
};

}  // namespace platform
