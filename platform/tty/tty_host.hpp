#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_terminal.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"

// What a run in a terminal opens: the real terminal and the sound the settings ask for.
namespace platform::tty {

// The settings of the run, from the environment: nothing, with a one-line refusal, when a value
// is not allowed.
std::optional<Settings> readRunSettings(std::string& refusal);

// The live audio device, a WAV file or none, as the settings ask; null with a one-line reason and
// the exit code when the sound file is not a regular file (2) or cannot be made (1).
std::unique_ptr<Speaker> openSpeaker(const Settings& settings, std::string& refusal, int& exitCode);

// Takes over the terminal on standard input and output: null with a one-line reason when
// standard input or output is not a terminal, or TERM is unset or dumb.
std::unique_ptr<ByteTerminal> openTerminal(std::string& refusal);

// A terminal's shell learns the exit code from the process itself: nothing more to tell.
inline void tellExitCode(int) {}

}  // namespace platform::tty
