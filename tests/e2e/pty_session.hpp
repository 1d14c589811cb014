#pragma once
#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

// A variable of the environment, or otherwise where it is unset or empty.
std::string fromEnvironment(const char* name, const std::string& otherwise);

// The folder of the word list that comes with the program: this build's data, or an
// installation's where GALLOWS_TEST_DATA names it.
std::string dataDirectory();

struct Rgb {
  int r = -1, g = -1, b = -1;  // -1: the terminal's own colour
  bool operator==(const Rgb&) const = default;
};

struct Launch {
  std::map<std::string, std::string> env;  // added to, or (empty value) removed from, the usual
  int columns = 80;
  int rows = 25;
  bool stdoutToPipe = false;
  std::vector<std::string> args;  // after the program's name
  // The files of the program's fresh directory, by name; unset: the shipped word list alone.
  std::optional<std::map<std::string, std::string>> files;
  // Runs a copy of the program placed in that directory, so that nothing beside it is found.
  bool programInDirectory = false;
  // Signals the program starts with ignored, as under nohup; all others have their default action.
  std::vector<int> ignoredSignals;
  // The largest file the program may write, in bytes, as on a full disk; 0 for no limit. Writes
  // beyond it fail (SIGXFSZ is ignored).
  long fileSizeLimit = 0;
};

// A program in a pseudo-terminal, its output read back through libvterm, a real terminal
// emulator. Waits are for a screen condition with a generous deadline, never a sleep.
class PtySession {
 public:
  static constexpr int kPatienceMs = 20000;

  PtySession(const std::string& program, const Launch& launch);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Reads output until the condition holds; false at the deadline.
  bool waitFor(const std::function<bool()>& condition, int ms = kPatienceMs);
  bool waitForText(int column, int row, std::string_view utf8, int ms = kPatienceMs);
  // Reads output until the program ends; its wait status, or nullopt at the deadline.
  std::optional<int> waitForExit(int ms = kPatienceMs);
  // Waits for the program's end reading nothing, as a terminal that has stopped reading.
  std::optional<int> waitForExitUnread(int ms);
  // Reads what the terminal still holds of the program's output, as a stalled terminal that
  // reads again.
  void readRest();

  void type(std::string_view bytes);
  // Types the keys, then waits until the program has read them and waits for the next key with
  // nothing left to do; false at the deadline. What it wrote may still be on its way.
  bool typeAndWait(std::string_view keys);
  // Pastes a flood as fast as the program takes it: each piece is written whole once the
  // program has read the one before. True once it has read the last; false if it stopped reading.
  bool paste(const std::vector<std::string>& pieces);
  void resize(int columns, int rows);
  void signal(int number);
  // Closes the terminal's far side, as when its window is closed: the program's line hangs up.
  void hangUp();

  // The screen as the emulator shows it (1-based column and row).
  std::string text(int column, int row, int length) const;
  std::string screenText() const;
  Rgb foreground(int column, int row) const;
  Rgb background(int column, int row) const;
  bool cursorVisible() const { return cursorVisible_; }
  int cursorColumn() const;
  int cursorRow() const;
  // The pen the program left: true when both colours are the terminal's own and no attribute
  // (bold, underline, blink, reverse) is on.
  bool penIsDefault() const;
  // Whether the emulator wraps at the right margin, found by writing two characters into it (not
  // through the program) at the end of the top row: changes the screen.
  bool probeAutowrap();

  // The modes of the pseudo-terminal now and before the program started.
  termios modes() const;
  const termios& modesBefore() const { return before_; }
  // What the program wrote to standard output when it went to a pipe.
  std::string pipedOutput();
  pid_t pid() const { return pid_; }
  // The program's current directory, removed with the session.
  const std::string& directory() const { return directory_; }
  // The program sits in ppoll with no timeout: its keyboard buffer is empty and it waits for a
  // key, not for the end of a delay.
  bool waitingForKey() const;
  // The program sits in a write to the terminal: its output buffer is full.
  bool writingToTerminal() const;
  // Bytes the program has read so far, from the terminal and anywhere else.
  long long bytesRead() const;

 private:
  bool pump(int ms);
  friend struct ScreenEvents;

  int master_ = -1, slave_ = -1, pipe_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  termios before_{};
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursorVisible_ = true;
  std::string directory_;
};

// Same modes for what a program must give back: echo, line editing, signals, input and output.
bool sameModes(const termios& a, const termios& b);

}  // namespace e2e
