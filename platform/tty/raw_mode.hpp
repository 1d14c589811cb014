#pragma once
#include <termios.h>

namespace platform::tty {

// The terminal's modes as the program found them, and the raw modes it runs in: no echo, no
// line editing, no flow control, bytes as they come; the signal keys (Ctrl-C, Ctrl-Z, Ctrl-\)
// still raise their signals.
struct Modes {
  termios saved{};
  termios raw{};
};

// Reads the modes of the terminal on fd; false when it is not a terminal.
bool readModes(int fd, Modes& modes);

}  // namespace platform::tty
