/*
 * Invents a name for a child who typed none. It clears the middle rows and typewrites a scripted
 * monologue. It then picks one of FallbackNames at random, cuts it to kMaxNameLength, and
 * announces it with the name blinking before returning it.
 */
#include "kids/name_picker.hpp"

#include <span>

#include "kids/records.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/typewriter.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

// A typewritten remark; column 0 continues right after the previous one.
struct Remark {
  // A column of 0 leaves the cursor where the previous remark ended, so the text carries on along
  // the same line and the row is ignored.
  int column;
  int row;
  std::string_view text;
  int waitMs;
};

constexpr Remark kThinking[] = {
    {23, 8, "Since you've forgotten your name", 500},
    {23, 9, "I'll have to call you something...", 1000},
    {23, 11, "I'm thinking! ", 500},
    {0, 0, "Uh! ", 500},
    {0, 0, "Naw!", 500},
    {23, 12, "You wouldn't like that one...", 500},
};

constexpr Remark kDeciding[] = {
    {23, 14, "Heck! ", 500},
    {0, 0, "I know what I'll call you,", 500},
};

void say(std::span<const Remark> remarks) {
  for (const Remark& r : remarks) {
    if (r.column != 0) platform::gotoXY(r.column, r.row);
    kit::typewrite(r.text);
    platform::delay(r.waitMs);
  }
}

void clearMiddleRows() {
  // Only rows 6 to 14 are cleared. The full 80 by 25 window is set back at once, so later
  // positions use whole-screen coordinates.
  platform::setWindow(1, 6, 80, 14);
  platform::clearScreen();
  platform::setWindow(1, 1, 80, 25);
  kit::hideCursor();
  platform::delay(500);
}

// 'Name!' with the name blinking.
void announce(std::string_view name) {
  platform::gotoXY(23, 15);
  platform::writeChar('\'');
  kit::tickCue();
  platform::delay(150);
  kit::setColour(kit::colour::blinkingYellow);
  kit::typewrite(name);
  kit::setColour(kit::colour::white);
  platform::writeText("!'");
  kit::tickCue();
  platform::delay(2000);
}

}  // namespace

std::string pickFallbackName() {
  clearMiddleRows();
  kit::setColour(kit::colour::white);
  say(kThinking);
  int pick = platform::random(static_cast<int>(FallbackNames.size()));
  // substr caps the name at kMaxNameLength characters, the same width the name field allows.
  std::string name(FallbackNames[pick].substr(0, kMaxNameLength));
  say(kDeciding);
  announce(name);
  return name;
}

}  // namespace kids
