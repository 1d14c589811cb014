#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/host.hpp"

// What a run in a terminal opens: the real terminal, the sound the settings ask for, and the
// advisory locks of the files it keeps.
namespace platform::tty {

class TtyHost final : public Host {
 public:
  // Reads the settings and the terminal's variables through the lookup: the environment in a
  // run.
  explicit TtyHost(Lookup lookup) : lookup_(std::move(lookup)) {}

  std::optional<Settings> readRunSettings(std::string& refusal) override;
  // The live audio device, a WAV file or none; null when the sound file is not a regular file
  // (exit code 2) or cannot be made (1).
  std::unique_ptr<Speaker> openSpeaker(const Settings& settings, std::string& refusal,
                                       int& exitCode) override;
  // The terminal on standard input and output: null when standard input or output is not a
  // terminal, or TERM is unset or dumb.
  std::unique_ptr<ByteTerminal> openTerminal(std::string& refusal) override;
  // A terminal's shell learns the exit code from the process itself: nothing more to tell.
  void tellExitCode(int) override {}
  int lockDirectory(const std::string& directory, bool& busy) override;
  void unlockDirectory(int lock) override;

 private:
  Lookup lookup_;
};

}  // namespace platform::tty
