/*
 * Runs a program under test on a pseudo-terminal and mirrors everything it writes in a libvterm
 * screen, so tests can read cells, colours, cursor and terminal modes. The constructor makes a
 * fresh working directory, opens the pty, and forks a child that execs the program as the leader
 * of its own session with default signal handling. Screen queries never read the pty themselves:
 * pump feeds the child's output into libvterm, and the waiting methods call it until their
 * condition holds or the deadline passes, so a test must wait before it reads. Whether the child
 * waits for a key, writes, or has read input is taken from its /proc files. The destructor kills
 * and reaps a child not yet reaped, closes the descriptors and removes the directory.
 */
#include "pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/types/cp437.hpp"

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero, so poll never gets a negative timeout, which would mean waiting forever.
int msLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<long>(left.count(), 0));
}

// A name in changes drops the inherited entry, and only a non-empty value is added back, so
// {"LC_ALL", ""} unsets LC_ALL while {"TERM", "vt100"} replaces TERM.
std::vector<std::string> childEnvironment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    if (!changes.contains(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) env.push_back(name + "=" + value);
  }
  return env;
}

// A directory of its own for each run, holding the files the program looks for first.
std::string freshDirectory(const Launch& launch) {
  // mkdtemp rewrites the six X's in place, so pattern itself becomes the directory's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "gallows-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::filesystem::path directory(pattern);
  // Given files, only those are written, so an empty map leaves no word list; otherwise the list
  // is copied from the data directory.
  if (launch.files) {
    for (const auto& [name, content] : *launch.files) {
      std::ofstream(directory / name, std::ios::binary) << content;
    }
  } else {
    std::filesystem::copy_file(std::filesystem::path(dataDirectory()) / "NOOSELET.LST",
                               directory / "NOOSELET.LST");
  }
  return pattern;
}

}  // namespace

// An unset and an empty variable both give otherwise.
std::string fromEnvironment(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : otherwise;
}

std::string dataDirectory() {
  return fromEnvironment("GALLOWS_TEST_DATA", GALLOWS_E2E_DATA_DIR);
}

// Only cursor visibility is recorded, into the session passed as user data; returning 1 tells
// libvterm the property was taken.
struct ScreenEvents {
  static int termProp(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE)
      static_cast<PtySession*>(user)->cursorVisible_ = value->boolean;
    return 1;
  }
};

PtySession::PtySession(const std::string& program, const Launch& launch) {
  directory_ = freshDirectory(launch);
  std::string path = program;
  if (launch.programInDirectory) {
    path = (std::filesystem::path(directory_) / std::filesystem::path(program).filename()).string();
    std::filesystem::copy_file(program, path);
  }
  winsize size{};
  size.ws_col = static_cast<unsigned short>(launch.columns);
  size.ws_row = static_cast<unsigned short>(launch.rows);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
  // The modes before the child changes anything, kept for comparing after it ends.
  tcgetattr(slave_, &before_);
  int pipeFds[2] = {-1, -1};
  if (launch.stdoutToPipe && pipe(pipeFds) != 0) throw std::runtime_error("pipe");

  // envp and argv point into env, args and path, which must stay alive until execve in the child.
  std::vector<std::string> env = childEnvironment(launch.env);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = launch.args;
  std::vector<char*> argv{path.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    // setsid and then TIOCSCTTY make the slave the controlling terminal of a new session, so
    // Ctrl-C typed on the master reaches the child as SIGINT.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(launch.stdoutToPipe ? pipeFds[1] : slave_, 1);
    dup2(slave_, 2);
    // The child keeps only descriptors 0 to 2, holding no copy of the master or the pipe's read
    // end.
    for (int fd : {master_, slave_, pipeFds[0], pipeFds[1]}) {
      if (fd > 2) close(fd);
    }
    // The test runner may have ignored or blocked signals; the program starts as from a shell.
    for (int s = 1; s < NSIG; ++s) {
      if (s != SIGKILL && s != SIGSTOP) ::signal(s, SIG_DFL);
    }
    for (int s : launch.ignoredSignals) ::signal(s, SIG_IGN);
    // SIGXFSZ is ignored so a write past the limit fails with an error rather than killing the
    // program.
    if (launch.fileSizeLimit > 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit full{static_cast<rlim_t>(launch.fileSizeLimit),
                  static_cast<rlim_t>(launch.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &full);
    }
    // A test that ends the program by a crash's signal wants no core file.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Statuses 126 and 127 tell a failed chdir from a failed execve.
    if (chdir(directory_.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Closing the write end here lets pipedOutput see end of file once the child's output closes.
  if (launch.stdoutToPipe) {
    close(pipeFds[1]);
    pipe_ = pipeFds[0];
  }

  vt_ = vterm_new(launch.rows, launch.columns);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  // Only the settermprop slot is filled.
  static const VTermScreenCallbacks callbacks = {nullptr, nullptr, nullptr, ScreenEvents::termProp,
                                                 nullptr, nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);
}

PtySession::~PtySession() {
  // A child not yet reaped is killed and reaped, so none is left behind.
  if (!exited_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {master_, slave_, pipe_}) {
    if (fd >= 0) close(fd);
  }
  if (vt_ != nullptr) vterm_free(vt_);
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

// Waits up to ms for output, reads one chunk of up to 64 KiB into libvterm; false on timeout,
// error or end of input. With ms 0 it only checks.
bool PtySession::pump(int ms) {
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, ms) <= 0 || (fd.revents & POLLIN) == 0) return false;
  char buffer[65536];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
  return true;
}

// The condition is checked first, so one already true succeeds even with no time left; pump
// returns after each chunk, so it is rechecked at least every 50 ms.
bool PtySession::waitFor(const std::function<bool()>& condition, int ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    pump(std::min(msLeft(deadline), 50));
  }
  return true;
}

bool PtySession::waitForText(int column, int row, std::string_view utf8, int ms) {
  int length = 0;
  // Counts code points, skipping UTF-8 continuation bytes: "╔══" is 9 bytes but 3 cells, matching
  // text's one code point per cell.
  for (unsigned char c : utf8) length += (c & 0xC0) != 0x80;
  return waitFor([&] { return text(column, row, length) == utf8; }, ms);
}

// After the child is reaped, the remaining output is drained so the final screen is complete; the
// raw status is returned for WIFEXITED and the like.
std::optional<int> PtySession::waitForExit(int ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    pump(std::min(msLeft(deadline), 20));
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      while (pump(0)) {
      }
      return status;
    }
    if (Clock::now() >= deadline) return std::nullopt;
  }
}

// Waits on a pidfd without reading the pty, so a child blocked writing to the terminal stays
// blocked.
std::optional<int> PtySession::waitForExitUnread(int ms) {
  int process = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (process < 0) throw std::runtime_error("pidfd_open");
  pollfd ended{process, POLLIN, 0};
  int ready = poll(&ended, 1, ms);
  close(process);
  int status = 0;
  if (ready <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
  exited_ = true;
  return status;
}

// Reads until 100 ms pass with no output.
void PtySession::readRest() {
  while (pump(100)) {
  }
}

// write may take part of the bytes; the rest are written in turn, and an error stops quietly.
void PtySession::type(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// rchar counts every byte the child read, so success means it read something after the keys and is
// again waiting for a key.
bool PtySession::typeAndWait(std::string_view keys) {
  const long long before = bytesRead();
  type(keys);
  return waitFor([&] { return bytesRead() > before && waitingForKey(); });
}

// Each piece is written only once the child's read count covers all bytes written before, so the
// pty's input buffer is not overrun; the whole paste has 3 * kPatienceMs.
bool PtySession::paste(const std::vector<std::string>& pieces) {
  auto deadline = Clock::now() + std::chrono::milliseconds(3 * kPatienceMs);
  const long long start = bytesRead();
  long long written = 0;
  auto readAll = [&] {
    while (bytesRead() - start < written) {
      if (Clock::now() >= deadline) return false;
      pump(1);
    }
    return true;
  };
  for (const std::string& piece : pieces) {
    if (!readAll()) return false;
    type(piece);
    written += static_cast<long long>(piece.size());
  }
  return readAll();
}

// The vterm screen is resized before the kernel learns the size, so it has the new size when the
// program redraws.
void PtySession::resize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  vterm_set_size(vt_, rows, columns);
  // The kernel sends SIGWINCH to the program.
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::signal(int number) {
  kill(pid_, number);
}

// The child then finds its terminal hung up.
void PtySession::hangUp() {
  close(master_);
  master_ = -1;
}

// Column and row start at 1; an empty cell reads as a space, and only each cell's first code point
// is kept.
std::string PtySession::text(int column, int row, int length) const {
  std::string out;
  for (int c = column; c < column + length; ++c) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, c - 1}, &cell);
    platform::appendUtf8(out, cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]));
  }
  return out;
}

std::string PtySession::screenText() const {
  int rows = 0, columns = 0;
  vterm_get_size(vt_, &rows, &columns);
  std::string out;
  for (int row = 1; row <= rows; ++row) out += text(1, row, columns) + "\n";
  return out;
}

namespace {

// A colour left at the terminal's default gives a value-initialised Rgb; others convert through
// libvterm's palette.
Rgb rgbOf(const VTermScreen* screen, VTermColor colour, bool background) {
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&colour) : VTERM_COLOR_IS_DEFAULT_FG(&colour))
    return {};
  vterm_screen_convert_color_to_rgb(screen, &colour);
  return {colour.rgb.red, colour.rgb.green, colour.rgb.blue};
}

}  // namespace

Rgb PtySession::foreground(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return rgbOf(screen_, cell.fg, false);
}

Rgb PtySession::background(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return rgbOf(screen_, cell.bg, true);
}

int PtySession::cursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int PtySession::cursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

// Reads the pen at the cursor, not any cell: both colours default and none of the five attributes
// set.
bool PtySession::penIsDefault() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue fg{}, bg{};
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fg);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &bg);
  bool attributeOn = false;
  for (VTermAttr attr : {VTERM_ATTR_BOLD, VTERM_ATTR_UNDERLINE, VTERM_ATTR_BLINK,
                         VTERM_ATTR_REVERSE, VTERM_ATTR_ITALIC}) {
    VTermValue value{};
    vterm_state_get_penattr(state, attr, &value);
    // Underline is a number (single, double, curly); the others are booleans.
    attributeOn |= attr == VTERM_ATTR_UNDERLINE ? value.number != 0 : value.boolean != 0;
  }
  return VTERM_COLOR_IS_DEFAULT_FG(&fg.color) && VTERM_COLOR_IS_DEFAULT_BG(&bg.color) &&
         !attributeOn;
}

// Written straight into libvterm, not the pty: two characters from the last column of row 1 put
// the cursor on row 2 only if autowrap is on. It changes the mirrored screen.
bool PtySession::probeAutowrap() {
  int rows = 0, columns = 0;
  vterm_get_size(vt_, &rows, &columns);
  std::string probe = "\x1b[1;" + std::to_string(columns) + "Hxy";
  vterm_input_write(vt_, probe.data(), probe.size());
  return cursorRow() == 2;
}

// Read from the slave, so it shows the modes the child has set on the shared terminal.
termios PtySession::modes() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

// Blocks until end of file, which comes when the child's standard output closes.
std::string PtySession::pipedOutput() {
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipe_, buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

// The file lists the syscall number and its arguments in hex; ppoll with a null timeout means
// waiting without end. A running child shows no number, so this is false.
bool PtySession::waitingForKey() const {
  std::ifstream syscall("/proc/" + std::to_string(pid_) + "/syscall");
  long number = -1;
  std::string fds, count, timeout;
  syscall >> number >> fds >> count >> timeout;
  return number == SYS_ppoll && timeout == "0x0";
}

// True while the child is blocked in write to descriptor 1.
bool PtySession::writingToTerminal() const {
  std::ifstream syscall("/proc/" + std::to_string(pid_) + "/syscall");
  long number = -1;
  std::string fd;
  syscall >> number >> fd;
  return number == SYS_write && fd == "0x1";
}

// The rchar line of /proc/pid/io, or -1 when the file cannot be read, as after reaping.
long long PtySession::bytesRead() const {
  std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
  std::string name;
  long long value = -1;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

// Compares the four flag words and VMIN and VTIME only; other control characters and speeds are
// not compared.
bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

}  // namespace e2e
