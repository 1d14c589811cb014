#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/device.hpp"
#include "platform/settings.hpp"

namespace platform::audio {

// The speaker a run asks for: silence, a WAV file, or the live audio device, which opens in the
// background. A device or audio library that cannot be opened gives silence; the waits keep the
// pace. A WAV file gives null, with the reason in a line and the exit code, when it is not a
// regular file, new or existing (2), or cannot be created (1).
std::unique_ptr<Speaker> openSpeaker(const SoundChoice& sound, std::string& refusal, int& exitCode);

}  // namespace platform::audio
