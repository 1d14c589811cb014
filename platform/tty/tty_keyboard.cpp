#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>

#include "platform/pc.hpp"
#include "platform/tty/signals.hpp"
#include "platform/tty/tty_terminal.hpp"

namespace platform::tty {

namespace {

// Input is read in fixed chunks, and only so many per turn, so a flood cannot hold the program.
constexpr std::size_t kChunk = 512;
constexpr int kChunksPerTurn = 64;

// The terminal has gone (closed, its line hung up): the program ends as a hang-up ends it, also
// when it was started with SIGHUP ignored, which would otherwise leave it waiting on no input.
[[noreturn]] void hangUp() {
  raise(SIGHUP);
  endProgram(1);
}

}  // namespace

void TtyTerminal::takeInput(KeyQueue& keys) {
  std::array<std::uint8_t, kChunk> chunk;
  bool announced = inputReady_;
  inputReady_ = false;
  for (int turn = 0; turn < kChunksPerTurn; ++turn) {
    ssize_t n = read(kInput, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    // Raw reads return 0 when nothing has come; after poll said input is there, 0 is its end.
    if ((n == 0 && announced && turn == 0) || (n < 0 && errno == EIO)) hangUp();
    if (n <= 0) return;
    decoder_.feed(std::span(chunk.data(), static_cast<std::size_t>(n)), now(), keys);
    if (static_cast<std::size_t>(n) < chunk.size()) return;
  }
}

// Input that has arrived, a resize or a resumption, and a pending Escape whose time is up.
void TtyTerminal::attend(KeyQueue& keys) {
  takeInput(keys);
  signals::Events events = signals::takeEvents();
  if (events.resized || events.resumed) {
    measure();
    renderer_.invalidate();
    askingForRoom_ = false;
    paint();
  }
  std::optional<Millis> due = decoder_.deadline();
  if (due && now() >= *due) decoder_.expire(now(), keys);
}

void TtyTerminal::waitForInput(std::optional<Millis> until) {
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
  inputReady_ = (fds[0].revents & POLLIN) != 0;
}

void TtyTerminal::sleepUntil(Millis deadline, KeyQueue& keys) {
  for (;;) {
    attend(keys);
    if (now() >= deadline) return;
    std::optional<Millis> due = decoder_.deadline();
    waitForInput(due ? std::min(*due, deadline) : deadline);
  }
}

void TtyTerminal::waitForKey(KeyQueue& keys) {
  for (;;) {
    attend(keys);
    if (!keys.empty()) return;
    waitForInput(decoder_.deadline());
  }
}

void TtyTerminal::pollKeys(KeyQueue& keys) {
  attend(keys);
}

}  // namespace platform::tty
