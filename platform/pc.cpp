#include "platform/pc.hpp"

#include <algorithm>
#include <utility>

namespace platform {

PcState pc;

namespace {

// A timeline further behind the clock than this was stopped (the program was suspended), so it
// starts again from now instead of rushing to catch up.
constexpr Millis kCatchUpLimit = 250;
// With no waits (GALLOWS_SPEED=0), frames closer together than this are not seen by anyone: a
// wait of no time presents only when the last present is older, so that the screens before the
// first one that waits do not hold it up.
constexpr Millis kUnseenFrameMs = 16;
// A wait of the program's own this long or longer holds what it drew for a reader to take in (a
// typewriter's step is shorter); counted before the speed, so a reader hears it at any speed.
constexpr int kPauseMs = 250;

void scrollWindowUp() {
  const Window& w = pc.window;
  for (int row = w.top; row < w.bottom; ++row) {
    for (int col = w.left; col <= w.right; ++col)
      pc.screen.at(col, row) = pc.screen.at(col, row + 1);
  }
  for (int col = w.left; col <= w.right; ++col) pc.screen.at(col, w.bottom) = Cell{' ', pc.attr};
}

void present() {
  pc.device->present(pc.screen);
  pc.presentedAt = pc.device->now();
}

}  // namespace

void install(Device& device, Speaker& speaker, std::vector<std::string> args, double speed) {
  pc = PcState{};
  pc.device = &device;
  pc.speaker = &speaker;
  pc.args = std::move(args);
  pc.speed = speed;
  pc.attr = device.startAttribute();
  for (Cell& cell : pc.screen.cells) cell = Cell{' ', pc.attr};
  pc.timeline = device.now();
}

void writeChar(std::uint8_t glyph) {
  Frame& s = pc.screen;
  s.at(s.cursorColumn, s.cursorRow) = Cell{glyph, pc.attr};
  if (s.cursorColumn < pc.window.right) {
    ++s.cursorColumn;
  } else {
    endLine();
  }
}

void writeText(std::string_view cp437) {
  for (char ch : cp437) writeChar(static_cast<std::uint8_t>(ch));
}

void endLine() {
  Frame& s = pc.screen;
  s.cursorColumn = pc.window.left;
  if (s.cursorRow < pc.window.bottom) {
    ++s.cursorRow;
  } else {
    scrollWindowUp();
  }
}

void gotoXY(int column, int row) {
  const Window& w = pc.window;
  int x = w.left + column - 1;
  int y = w.top + row - 1;
  if (column < 1 || row < 1 || x > w.right || y > w.bottom) return;
  pc.screen.cursorColumn = x;
  pc.screen.cursorRow = y;
}

int whereX() {
  return pc.screen.cursorColumn - pc.window.left + 1;
}
int whereY() {
  return pc.screen.cursorRow - pc.window.top + 1;
}

void clearScreen() {
  const Window& w = pc.window;
  for (int row = w.top; row <= w.bottom; ++row) {
    for (int col = w.left; col <= w.right; ++col) pc.screen.at(col, row) = Cell{' ', pc.attr};
  }
  pc.screen.cursorColumn = w.left;
  pc.screen.cursorRow = w.top;
  if (w.left == 1 && w.top == 1 && w.right == kColumns && w.bottom == kRows) {
    ++pc.screen.drawings;
    pc.screen.spoken.clear();
  }
}

void clearToEndOfRow() {
  for (int col = pc.screen.cursorColumn; col <= pc.window.right; ++col) {
    pc.screen.at(col, pc.screen.cursorRow) = Cell{' ', pc.attr};
  }
}

void setWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kColumns || bottom > kRows || left > right || top > bottom) {
    return;
  }
  pc.window = Window{left, top, right, bottom};
  pc.screen.cursorColumn = left;
  pc.screen.cursorRow = top;
}

Attr textAttr() {
  return pc.attr;
}
void setTextAttr(Attr attr) {
  pc.attr = attr;
}
void setForeground(int colour, bool blink) {
  pc.attr = withForeground(pc.attr, colour, blink);
}
void setBackground(int colour) {
  pc.attr = withBackground(pc.attr, colour);
}

void speakAs(int left, int top, int right, int bottom, std::string_view cp437) {
  if (left < 1 || top < 1 || right > kColumns || bottom > kRows || left > right || top > bottom) {
    return;
  }
  SpokenForm form{
      left, top, right, bottom, std::string(cp437), glyphsIn(pc.screen, left, top, right, bottom)};
  // A form over any of the same cells, or one whose cells have changed since, is gone.
  std::erase_if(pc.screen.spoken, [&](const SpokenForm& old) {
    bool overlaps =
        old.left <= right && left <= old.right && old.top <= bottom && top <= old.bottom;
    return overlaps || !stillShown(pc.screen, old);
  });
  pc.screen.spoken.push_back(std::move(form));
}

int videoMode() {
  return pc.device->videoMode();
}
void setCursorLines(int start, int end) {
  pc.screen.cursor = CursorLines{start, end};
}

bool keyPressed() {
  if (pc.keys.empty()) pc.device->pollKeys(pc.keys);
  return !pc.keys.empty();
}

std::uint8_t readKey() {
  if (pc.keys.empty()) {
    present();
    pc.device->waitForKey(pc.keys);
    pc.timeline = pc.device->now();
  }
  return pc.keys.pop();
}

void delay(int ms) {
  Millis wait = std::max(ms, 0) * pc.speed;
  Millis clock = pc.device->now();
  bool pause = ms >= kPauseMs;
  if (pause || wait > 0 || !pc.presentedAt || clock - *pc.presentedAt >= kUnseenFrameMs) present();
  if (pause) pc.device->pause();
  if (clock - pc.timeline > kCatchUpLimit) pc.timeline = clock;
  pc.timeline += wait;
  pc.device->sleepUntil(pc.timeline, pc.keys);
}

bool motionReduced() {
  return pc.device->motionReduced();
}

void sound(int hz) {
  pc.speaker->tone(pc.timeline, hz);
}
void noSound() {
  pc.speaker->tone(pc.timeline, 0);
}

DateTime now() {
  return pc.device->localTime();
}

void randomize() {
  if (pc.random.seedFixed) return;
  DateTime t = pc.device->localTime();
  auto clock = static_cast<std::uint32_t>(pc.device->now() * 1000.0);
  pc.random.seed(clock ^ static_cast<std::uint32_t>((t.hour * 60 + t.minute) * 2654435761u));
}

int random(int n) {
  return pc.random.below(n);
}

int argCount() {
  return static_cast<int>(pc.args.size());
}

std::string_view arg(int index) {
  if (index < 1 || index > argCount()) return {};
  return pc.args[index - 1];
}

void endProgram(int exitCode) {
  throw ProgramEnd{exitCode, {}};
}

}  // namespace platform
