/*
 * Binds the program's host to a terminal run: one function-local TtyHost, looking variables up in
 * the environment, serves both as host and as directory lock, and its methods hand on to the
 * settings reader, the audio module, the terminal checks and the directory flock.
 */
#include "platform/tty/tty_host.hpp"

#include <unistd.h>

#include "platform/ansi/terminal_kind.hpp"
#include "platform/audio/sinks.hpp"
#include "platform/tty/file_lock.hpp"
#include "platform/tty/raw_mode.hpp"
#include "platform/tty/tty_port.hpp"

namespace platform {

Host& host() {
  // Built on the first call and shared after it; directoryLock returns this same object.
  static tty::TtyHost terminal(fromEnvironment);
  return terminal;
}

DirectoryLock& directoryLock() {
  return host();
}

}  // namespace platform

namespace platform::tty {

std::optional<Settings> TtyHost::readRunSettings(std::string& refusal) {
  return readSettings(refusal, lookup_);
}

std::unique_ptr<Speaker> TtyHost::openSpeaker(const Settings& settings, std::string& refusal,
                                              int& exitCode) {
  return audio::openSpeaker(settings.sound, refusal, exitCode);
}

std::unique_ptr<ByteTerminal> TtyHost::openTerminal(std::string& refusal) {
  const ansi::Environment env = terminalEnvironment(lookup_);
  Modes modes;
  if (!isatty(0) || !isatty(1) || !readModes(0, modes)) {
    refusal = "standard input and output must be a terminal";
    return nullptr;
  }
  if (env.term.empty() || env.term == "dumb") {
    refusal = "this terminal cannot show the screen (TERM is unset or dumb)";
    return nullptr;
  }
  return std::make_unique<ByteTerminal>(std::make_unique<TtyPort>(modes), ansi::kindOf(env));
}

// Qualified, since the bare name would find this member itself.
int TtyHost::lockDirectory(const std::string& directory, bool& busy) {
  return tty::lockDirectory(directory, busy);
}

void TtyHost::unlockDirectory(int lock) {
  tty::unlockDirectory(lock);
}

}  // namespace platform::tty
