#pragma once
#include <string>

#include "platform/types/frame.hpp"

// The screen as a screen reader reads it, in reading order (rows top to bottom, each left to
// right), one item a line of UTF-8. An item is a run of text on one row: box-drawing, block and
// shade characters, or three blanks, end it, and a run of blanks within it reads as one blank. A
// spoken form whose cells still show what they showed is one item a line of its text, at its top
// left, in place of them (none when its text is empty).
namespace platform {

// The whole screen's items.
std::string screenText(const Frame& frame);

// What a screen reader is to say of after, the screen now, where before is the screen it last
// said: the whole screen when after is a new screen (cleared since), otherwise the items of after
// that before did not show at their place, an item that grew from the one there before as its
// added part only. Empty when there are none.
std::string announcement(const Frame& before, const Frame& after);

}  // namespace platform
