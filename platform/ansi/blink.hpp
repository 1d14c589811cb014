#pragma once
#include "platform/device.hpp"
#include "platform/types/frame.hpp"

namespace platform::ansi {

// The blink of the VGA text mode, for a terminal that does not blink by itself: 16 frames of
// the 70 Hz display shown, 16 hidden.
inline constexpr Millis kBlinkHalfMs = 16 * 1000.0 / 70;

// Whether blinking cells are shown at a time on the clock.
bool blinkShownAt(Millis at);
// When the blink next changes after a time on the clock.
Millis nextBlinkChange(Millis at);
// Whether any cell of the frame blinks.
bool hasBlink(const Frame& frame);
// The frame in the hidden half of the blink: blinking cells keep their background only.
Frame blinkHidden(const Frame& frame);

}  // namespace platform::ansi
