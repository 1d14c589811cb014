#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_terminal.hpp"
#include "platform/device.hpp"
#include "platform/directory_lock.hpp"
#include "platform/settings.hpp"

namespace platform {

// What the PC runs on: a terminal, or a web page. Each host has one implementation of this, and
// a build links exactly one host. It also keeps the locks of kept files (DirectoryLock).
class Host : public DirectoryLock {
 public:
  // The settings of the run, from where the host keeps them: nothing, with a one-line refusal,
  // when a value is not allowed.
  virtual std::optional<Settings> readRunSettings(std::string& refusal) = 0;
  // The sound the settings ask for; null with a one-line reason and the exit code when it cannot
  // be opened at all (a sound file that is not a regular file: 2; that cannot be made: 1). A
  // missing audio device is silence, not a refusal.
  virtual std::unique_ptr<Speaker> openSpeaker(const Settings& settings, std::string& refusal,
                                               int& exitCode) = 0;
  // Takes over the host's terminal: null with a one-line reason when there is none the program
  // can use.
  virtual std::unique_ptr<ByteTerminal> openTerminal(std::string& refusal) = 0;
  // Tells whoever started the program how it ended, beyond the process's own exit code.
  virtual void tellExitCode(int exitCode) = 0;
};

// The host this build runs on.
Host& host();

}  // namespace platform
