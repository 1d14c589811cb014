/*
 * Types text one character at a time, ticking only on non-blanks when the style enables ticks, and
 * pausing after every character.
 */
#include "kit/typewriter.hpp"

#include "kit/cues.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

void typewrite(std::string_view text) {
  for (char ch : text) {
    platform::writeChar(static_cast<unsigned char>(ch));
    if (style().ticks && ch != ' ') tickCue();
    platform::delay(style().typewriteMs);
  }
}

}  // namespace kit
