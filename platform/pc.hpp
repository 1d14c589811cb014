#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"
#include "platform/types/attr.hpp"
#include "platform/types/frame.hpp"
#include "platform/types/key_queue.hpp"
#include "platform/types/program_end.hpp"
#include "platform/types/random.hpp"

// The PC the games were written for: its text console, video BIOS, keyboard, speaker, timer,
// clock and process. Only readKey and delay wait, and only they show the screen.
namespace platform {

struct Window {
  int left = 1, top = 1, right = kColumns, bottom = kRows;
};

// The whole state of the PC for one run; tests reset it by assignment through install().
struct PcState {
  Frame screen{};
  Window window{};
  Attr attr = kTerminalColours;
  KeyQueue keys{};
  Millis timeline = 0;                // where the program stands on the device clock
  double speed = 1.0;                 // multiplies every wait
  std::optional<Millis> presentedAt;  // device clock of the last present
  Random random{};
  Device* device = nullptr;
  Speaker* speaker = nullptr;
  std::vector<std::string> args;
};

extern PcState pc;

// A fresh PC on the given device and speaker: the screen blank in the device's start attribute,
// the timeline at the device's clock, waits multiplied by speed.
void install(Device& device, Speaker& speaker, std::vector<std::string> args = {},
             double speed = 1.0);

// Text console. Positions are 1-based; gotoXY is relative to the current window. Each changes
// the screen in memory only and returns at once.
void writeChar(std::uint8_t glyph);
void writeText(std::string_view cp437);
void endLine();
void gotoXY(int column, int row);
int whereX();
int whereY();
void clearScreen();  // clears the current window; the cursor goes to its top left
void clearToEndOfRow();
void setWindow(int left, int top, int right, int bottom);
Attr textAttr();
void setTextAttr(Attr attr);
void setForeground(int colour, bool blink);
void setBackground(int colour);
// What a screen reader says in place of the cells from left, top to right, bottom (screen
// positions, not the window's) for as long as they show what they show now: the meaning of a
// region that its cells alone do not say, in lines parted by '\n'. Replaces the form of any of
// those cells.
void speakAs(int left, int top, int right, int bottom, std::string_view cp437);

// Video BIOS: the mode (7 is monochrome) and the cursor's scan lines.
int videoMode();
void setCursorLines(int start, int end);

// Keyboard: whether a key code waits, without waiting; and the next key code.
bool keyPressed();
std::uint8_t readKey();  // presents the screen, then waits for a key code

// Timer: presents the screen, then waits ms on an absolute timeline, so a run of short waits does
// not drift. With no waits (speed 0) it presents only every so often.
void delay(int ms);

// Whether the player asked for no motion (the device knows): an animation that repeats is shown
// once, still, in the time it would take.
bool motionReduced();

// Speaker: a tone sounds until changed or stopped.
void sound(int hz);
void noSound();

// Clock and random numbers.
DateTime now();
void randomize();   // seeds from the clock, unless the run fixed a seed
int random(int n);  // 0 to n - 1

// Process.
int argCount();
std::string_view arg(int index);             // 1-based, as ParamStr
[[noreturn]] void endProgram(int exitCode);  // throws ProgramEnd

}  // namespace platform
