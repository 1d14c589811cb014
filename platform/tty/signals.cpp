#include "platform/tty/signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/write_all.hpp"

namespace platform::tty::signals {

namespace {

// Every signal whose default action ends the process, then those that suspend, resume and resize
// it. The real-time signals also end it by default; they are taken at run time (SIGRTMIN is not a
// constant).
constexpr int kFixed[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGSEGV, SIGABRT,   SIGBUS,
                          SIGFPE,  SIGILL,    SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,   SIGXCPU,
                          SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,  SIGTRAP, SIGSTKFLT, SIGIO,
                          SIGPWR,  SIGTSTP,   SIGCONT, SIGWINCH};
constexpr int kFixedCount = sizeof(kFixed) / sizeof(kFixed[0]);
constexpr int kMaxRealTime = 64;
constexpr int kMaxSignals = kFixedCount + kMaxRealTime;
// A terminal that has stopped reading (a stalled connection, a paused pane) gets this long to
// take the restore bytes, so that a signal still ends the program; then the output it has not
// taken is discarded, and the restore bytes get this long again into the emptied queue.
constexpr long kRestoreDeadlineMs = 200;
constexpr long kFlushedDeadlineMs = 50;

// Everything a handler touches, set up before any handler is installed.
struct State {
  int in = -1, out = -1;
  Modes modes{};
  char bytes[256]{};
  std::size_t length = 0;
  int pipe[2] = {-1, -1};
  int signals[kMaxSignals]{};
  int count = 0;
  struct sigaction previous[kMaxSignals] {};
  bool taken[kMaxSignals]{};
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t resumed = 0;
  volatile std::sig_atomic_t raw = 0;     // the raw modes are set and the restore bytes not written
  volatile std::sig_atomic_t ending = 0;  // a signal is ending the program: never raw again
  bool installed = false;
};

State state;

// A handler may have to run when the stack itself has overflowed.
alignas(16) char alternateStack[64 * 1024];

long monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1'000'000;
}

// Writes what the terminal takes before the deadline; true when it took it all. Signal-safe: the
// descriptor is made non-blocking for the while, since its flags are shared with the shell.
bool writeWithin(int fd, const char* data, std::size_t length, long ms) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  long deadline = monotonicMs() + ms;
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n > 0) {
      data += n;
      length -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) break;
    long left = deadline - monotonicMs();
    if (left <= 0) break;
    pollfd writable{fd, POLLOUT, 0};
    poll(&writable, 1, static_cast<int>(left));
  }
  fcntl(fd, F_SETFL, flags);
  return length == 0;
}

void wake() {
  char byte = 0;
  ssize_t ignored = write(state.pipe[1], &byte, 1);
  (void)ignored;
}

sigset_t allSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int i = 0; i < state.count; ++i) sigaddset(&set, state.signals[i]);
  return set;
}

// Every handler runs with all the signals taken here held back, so that no stop, resume or end
// cuts into another's giving back or taking of the terminal.
void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = allSignals();
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigaction(signal, &action, nullptr);
}

void enterRaw() {
  if (state.ending) return;
  tcsetattr(state.in, TCSANOW, &state.modes.raw);
  state.raw = 1;
}

void giveBack() {
  if (!state.raw) return;
  state.raw = 0;
  // A stalled terminal would take the restore only after the frames queued before it, if ever:
  // those are dropped (with any part of the restore already queued), and the restore written
  // whole; its first byte cancels a sequence the terminal took only half of.
  if (!writeWithin(state.out, state.bytes, state.length, kRestoreDeadlineMs)) {
    tcflush(state.out, TCOFLUSH);
    writeWithin(state.out, state.bytes, state.length, kFlushedDeadlineMs);
  }
  tcsetattr(state.in, TCSANOW, &state.modes.saved);
}

// Ends the process as the signal itself would, so that its exit status and any core dump stay
// true; a fault re-raises itself from the faulting instruction once the handler returns.
void onEnd(int signal) {
  state.ending = 1;
  giveBack();
  handle(signal, SIG_DFL);
  // Held back while this handler runs, delivered with its default action as it returns.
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
  // own session, say) is not stopped by the keyboard. Either way the program goes on in raw mode,
  // with the stop handler back first, so that a Ctrl-Z typed at once gives the terminal back.
  sigprocmask(SIG_BLOCK, &stop, nullptr);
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

void listSignals() {
  state.count = 0;
  for (int s : kFixed) state.signals[state.count++] = s;
  for (int s = SIGRTMIN; s <= SIGRTMAX && state.count < kMaxSignals; ++s) {
    state.signals[state.count++] = s;
  }
}

}  // namespace

void install(int inputFd, int outputFd, const Modes& modes, std::string_view restoreBytes) {
  state.in = inputFd;
  state.out = outputFd;
  state.modes = modes;
  state.length = std::min(restoreBytes.size(), sizeof(state.bytes));
  std::copy_n(restoreBytes.data(), state.length, state.bytes);
  if (pipe2(state.pipe, O_CLOEXEC | O_NONBLOCK) != 0) state.pipe[0] = state.pipe[1] = -1;
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  listSignals();
  for (int i = 0; i < state.count; ++i) {
    sigaction(state.signals[i], nullptr, &state.previous[i]);
    state.taken[i] = state.previous[i].sa_handler != SIG_IGN;
    if (state.taken[i]) handle(state.signals[i], handlerOf(state.signals[i]));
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
    writeAll(state.out, lastBytes);
    tcsetattr(state.in, TCSADRAIN, &state.modes.saved);
  }
  for (int i = 0; i < state.count; ++i) {
    if (state.taken[i]) sigaction(state.signals[i], &state.previous[i], nullptr);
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
