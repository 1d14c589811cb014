/*
 * Draws frames on the terminal of standard output. Construction measures the window and gives the
 * signal handlers the restore bytes. Each present keeps its frame and paints it into out_, and
 * send writes that out in one go. restore or finish hands the terminal back.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/monotonic.hpp"
#include "platform/tty/signals.hpp"
#include "platform/tty/tty_terminal.hpp"

namespace platform::tty {

TtyTerminal::TtyTerminal(ansi::TerminalKind kind, const Modes& modes)
    : kind_(kind), renderer_(kind) {
  out_.reserve(64 * 1024);
  measure();
  signals::install(kInput, kOutput, modes, renderer_.restoreBytes());
}

TtyTerminal::~TtyTerminal() {
  restore();
}

void TtyTerminal::measure() {
  winsize size{};
  if (ioctl(kOutput, TIOCGWINSZ, &size) == 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  }
}

bool TtyTerminal::tooSmall() const {
  // A 0 means the terminal did not tell and never counts as too small; 79 x 30 is too small, since
  // 79 < 80.
  return columns_ > 0 && rows_ > 0 && (columns_ < kColumns || rows_ < kRows);
}

// One write per present; the loop only finishes a write that a signal cut short.
void TtyTerminal::send() {
  const char* data = out_.data();
  std::size_t left = out_.size();
  while (left > 0) {
    ssize_t n = write(kOutput, data, left);
    // When a signal cuts the write short it is retried; any other failure, or a write of zero
    // bytes, drops the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  out_.clear();
}

void TtyTerminal::paint() {
  if (!last_) return;
  if (tooSmall()) {
    // The message is drawn once for each stretch of being too small, so later paints send nothing.
    if (!askingForRoom_) renderer_.drawTooSmall(columns_, rows_, out_);
    askingForRoom_ = true;
  } else {
    askingForRoom_ = false;
    renderer_.draw(*last_, out_);
  }
  send();
}

void TtyTerminal::present(const Frame& frame) {
  last_ = frame;
  paint();
}

Millis TtyTerminal::now() {
  return monotonicMillis();
}

int TtyTerminal::videoMode() const {
  return kind_.depth == ansi::ColourDepth::none ? 7 : 3;
}

DateTime TtyTerminal::localTime() {
  std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

void TtyTerminal::restore() {
  signals::release(renderer_.restoreBytes());
}

void TtyTerminal::finish(const Frame& last) {
  std::string end;
  if (tooSmall()) {
    // A window that is too small cannot hold the last frame, so only the restore bytes go out.
    end = renderer_.restoreBytes();
  } else {
    renderer_.drawEnd(last, end);
  }
  signals::release(end);
}

}  // namespace platform::tty
