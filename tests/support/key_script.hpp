#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_pc.hpp"

// A script of keys: one code each, an extended key written as the negative of its second code.
using KeyScript = std::vector<int>;

inline constexpr int kLeftArrowKey = -75;

inline KeyScript keys(const std::string& typed) {
  return {typed.begin(), typed.end()};
}

inline KeyScript operator+(KeyScript a, const KeyScript& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline void typeKeys(platform::headless::HeadlessPc& pc, const KeyScript& script) {
  for (int key : script) {
    if (key < 0) {
      pc.typeExtended(static_cast<std::uint8_t>(-key));
    } else {
      pc.typeCode(static_cast<std::uint8_t>(key));
    }
  }
}
