#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/host.hpp"

// What a run in a web page opens: the page's terminal emulator and its audio; the settings come
// from the page's address, and the files live in the browser's storage, shared by the page's
// other tabs.
namespace platform::web {

class WebHost final : public Host {
 public:
  // From the page's address, by their address keys.
  std::optional<Settings> readRunSettings(std::string& refusal) override;
  // The page's audio, silent when the settings turn the sound off. Never refused.
  std::unique_ptr<Speaker> openSpeaker(const Settings& settings, std::string& refusal,
                                       int& exitCode) override;
  // The page's terminal emulator; readies the page's file system for the program's files too.
  // Never refused.
  std::unique_ptr<ByteTerminal> openTerminal(std::string& refusal) override;
  // Tells the page that the program has ended, with its exit code.
  void tellExitCode(int exitCode) override;
  // The page's lock, which also loads what the other tabs saved before the file is read.
  int lockDirectory(const std::string& directory, bool& busy) override;
  // The page saves the files and then gives the lock back; the program does not wait for that.
  void unlockDirectory(int lock) override;
};

}  // namespace platform::web
