#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_terminal.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"

// What a run in a web page opens: the page's terminal emulator and its audio; the settings come
// from the page's address.
namespace platform::web {

// The settings of the run, from the page's address by their address keys: nothing, with a
// one-line refusal, when a value is not allowed.
std::optional<Settings> readRunSettings(std::string& refusal);

// The page's audio, silent when the settings turn the sound off. Never refused.
std::unique_ptr<Speaker> openSpeaker(const Settings& settings, std::string& refusal, int& exitCode);

// The page's terminal emulator; readies the page's file system for the program's files too.
// Never refused.
std::unique_ptr<ByteTerminal> openTerminal(std::string& refusal);

// Tells the page that the program has ended, with its exit code.
void tellExitCode(int exitCode);

}  // namespace platform::web
