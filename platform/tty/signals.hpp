#pragma once
#include <string_view>

#include "platform/tty/raw_mode.hpp"

namespace platform::tty::signals {

// Takes over the signals that end, suspend or resize the program. Every signal whose default
// action ends the process (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT, a crash's SIGSEGV or SIGABRT, ...)
// gives the terminal back (the bytes, then the saved modes) and ends the program by the signal's
// own action; Ctrl-Z gives it back, stops, and on resuming sets the raw modes again.
// A signal the program was started with ignored stays ignored. The raw modes are set here.
void install(int inputFd, int outputFd, const Modes& modes, std::string_view restoreBytes);
// The end: with the signals held back, writes the last bytes, sets the saved modes and gives the
// signals back as they were. Does nothing once done.
void release(std::string_view lastBytes);

// Readable when a signal asks the main loop for attention.
int wakeFd();

struct Events {
  bool resized = false;
  bool resumed = false;
};
// What happened since the last call.
Events takeEvents();

}  // namespace platform::tty::signals
