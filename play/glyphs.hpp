#pragma once
#include <cstdint>

// The code page 437 blocks the gallows and the figure are drawn with.
namespace play::glyph {
inline constexpr std::uint8_t lightShade = 176, mediumShade = 177, darkShade = 178, fullBlock = 219,
                              lowerHalfBlock = 220;
}  // namespace play::glyph
