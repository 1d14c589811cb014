#include "platform/tty/tty_port.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

#include "platform/monotonic.hpp"
#include "platform/tty/signals.hpp"
#include "platform/types/program_end.hpp"
#include "platform/write_all.hpp"

namespace platform::tty {

namespace {

// The terminal has gone (closed, its line hung up): the program ends as a hang-up ends it, also
// when it was started with SIGHUP ignored, which would otherwise leave it waiting on no input.
[[noreturn]] void hangUp() {
  raise(SIGHUP);
  throw ProgramEnd{1, {}};
}

}  // namespace

void TtyPort::start(std::string_view restoreBytes) {
  signals::install(kInput, kOutput, modes_, restoreBytes);
}

void TtyPort::write(std::string_view bytes) {
  writeAll(kOutput, bytes);
}

// Raw reads return 0 when nothing has come, also when input poll announced was taken away in
// between (a Ctrl-Z discards what was typed before it): only the terminal itself tells a hang-up,
// by EIO here or by a hang-up at the next wait.
std::size_t TtyPort::read(std::span<std::uint8_t> buffer) {
  for (;;) {
    ssize_t n = ::read(kInput, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EIO) hangUp();
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
}

void TtyPort::wait(std::optional<Millis> until, bool) {
  std::array<pollfd, 2> fds{{{kInput, POLLIN, 0}, {signals::wakeFd(), POLLIN, 0}}};
  timespec timeout{};
  if (until) {
    Millis left = std::max(*until - now(), 0.0);
    double whole = std::floor(left / 1000);
    timeout.tv_sec = static_cast<time_t>(whole);
    timeout.tv_nsec = static_cast<long>((left - whole * 1000) * 1e6);
  }
  int ready = ppoll(fds.data(), fds.size(), until ? &timeout : nullptr, nullptr);
  if (ready <= 0) return;
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) hangUp();
}

Millis TtyPort::now() {
  return monotonicMillis();
}

TerminalSize TtyPort::size() {
  winsize measured{};
  if (ioctl(kOutput, TIOCGWINSZ, &measured) == 0) size_ = {measured.ws_col, measured.ws_row};
  return size_;
}

bool TtyPort::disturbed() {
  signals::Events events = signals::takeEvents();
  return events.resized || events.resumed;
}

void TtyPort::end(std::string_view lastBytes) {
  signals::release(lastBytes);
}

}  // namespace platform::tty
