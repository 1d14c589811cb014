#pragma once
#include <algorithm>

#include "platform/headless/headless_pc.hpp"

// How many tones of the pitch were started: one per click (1000 Hz) or per party buzz (100 Hz).
inline int countTones(const platform::headless::HeadlessPc& pc, int hz) {
  const auto& tones = pc.tones();
  return static_cast<int>(
      std::count_if(tones.begin(), tones.end(), [hz](const auto& t) { return t.hz == hz; }));
}

inline constexpr int kClickHz = 1000;
inline constexpr int kPartyBuzzHz = 100;
