#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_terminal.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"

namespace platform {

// What the PC runs on: a terminal, or a web page. Each host has one implementation of this, and
// a build links exactly one host.
class Host {
 public:
  virtual ~Host() = default;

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

  // Locks a directory, which covers a file that does not exist yet as well as one that is
  // replaced by a new one, so that two programs keeping a file there keep both changes. Blocks a
  // few seconds at most for another program to give it up. -1 when the directory cannot be
  // locked at all; busy when another program held it past all patience.
  virtual int lockDirectory(const std::string& directory, bool& busy) = 0;
  // Gives the lock back; never blocks.
  virtual void unlockDirectory(int lock) = 0;
};

// The host this build runs on.
Host& host();

}  // namespace platform
