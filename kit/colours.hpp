#pragma once

// The 16 PC text colours; 16 or more blinks with the colour mod 16.
namespace kit::colour {
inline constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6,
                     lightGrey = 7, darkGrey = 8, lightBlue = 9, lightGreen = 10, lightCyan = 11,
                     lightRed = 12, lightMagenta = 13, yellow = 14, white = 15;
inline constexpr int blinkingYellow = 142;
}  // namespace kit::colour
