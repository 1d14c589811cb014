#include "platform/tty/signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace platform::tty::signals {

namespace {

constexpr int kAll[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kSignalCount = sizeof(kAll) / sizeof(kAll[0]);

// Everything a handler touches, set up before any handler is installed.
struct State {
  int in = -1, out = -1;
  Modes modes{};
  char bytes[256]{};
  std::size_t length = 0;
  int pipe[2] = {-1, -1};
  struct sigaction previous[kSignalCount] {};
  bool taken[kSignalCount]{};
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t resumed = 0;
  volatile std::sig_atomic_t raw = 0;  // the raw modes are set and the restore bytes not written
  bool installed = false;
};

State state;

void writeAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

void wake() {
  char byte = 0;
  ssize_t ignored = write(state.pipe[1], &byte, 1);
  (void)ignored;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void enterRaw() {
  tcsetattr(state.in, TCSANOW, &state.modes.raw);
  state.raw = 1;
}

void giveBack() {
  if (!state.raw) return;
  state.raw = 0;
  writeAll(state.out, state.bytes, state.length);
  tcsetattr(state.in, TCSANOW, &state.modes.saved);
}

void onEnd(int signal) {
  giveBack();
  handle(signal, SIG_DFL);
  // Delivered with its default action as soon as this handler returns.
  raise(signal);
}

void onStop(int) {
  int savedErrno = errno;
  giveBack();
  handle(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  kill(getpid(), SIGTSTP);
  // Resumed, or never stopped: an orphaned process group (a program started as the terminal's
  // own session, say) is not stopped by the keyboard. Either way the program goes on in raw mode.
  handle(SIGTSTP, onStop);
  enterRaw();
  state.resumed = 1;
  wake();
  errno = savedErrno;
}

void onContinue(int) {
  int savedErrno = errno;
  enterRaw();
  state.resumed = 1;
  wake();
  errno = savedErrno;
}

void onResize(int) {
  int savedErrno = errno;
  state.resized = 1;
  wake();
  errno = savedErrno;
}

void (*handlerOf(int signal))(int) {
  if (signal == SIGTSTP) return onStop;
  if (signal == SIGCONT) return onContinue;
  if (signal == SIGWINCH) return onResize;
  return onEnd;
}

sigset_t allSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kAll) sigaddset(&set, s);
  return set;
}

}  // namespace

void install(int inputFd, int outputFd, const Modes& modes, std::string_view restoreBytes) {
  state.in = inputFd;
  state.out = outputFd;
  state.modes = modes;
  state.length = std::min(restoreBytes.size(), sizeof(state.bytes));
  std::copy_n(restoreBytes.data(), state.length, state.bytes);
  if (pipe2(state.pipe, O_CLOEXEC | O_NONBLOCK) != 0) state.pipe[0] = state.pipe[1] = -1;
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kAll[i], nullptr, &state.previous[i]);
    state.taken[i] = state.previous[i].sa_handler != SIG_IGN;
    if (state.taken[i]) handle(kAll[i], handlerOf(kAll[i]));
  }
  state.installed = true;
  // Input typed before the program started belongs to the shell.
  tcflush(state.in, TCIFLUSH);
  enterRaw();
}

void release(std::string_view lastBytes) {
  if (!state.installed) return;
  sigset_t all = allSignals(), before;
  sigprocmask(SIG_BLOCK, &all, &before);
  if (state.raw) {
    state.raw = 0;
    writeAll(state.out, lastBytes.data(), lastBytes.size());
    tcsetattr(state.in, TCSADRAIN, &state.modes.saved);
  }
  for (int i = 0; i < kSignalCount; ++i) {
    if (state.taken[i]) sigaction(kAll[i], &state.previous[i], nullptr);
    state.taken[i] = false;
  }
  for (int& fd : state.pipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  state.installed = false;
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

int wakeFd() {
  return state.pipe[0];
}

Events takeEvents() {
  char drain[64];
  while (state.pipe[0] >= 0 && read(state.pipe[0], drain, sizeof drain) > 0) {
  }
  Events events{state.resized != 0, state.resumed != 0};
  state.resized = 0;
  state.resumed = 0;
  return events;
}

}  // namespace platform::tty::signals
