#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/device.hpp"

namespace platform::audio {

// The speaker a run asks for: "off", "wav:FILE", or empty for the live audio device. A device
// that cannot be opened gives a silent speaker; the waits keep the pace. A WAV file that cannot
// be created gives null, with the reason in a line.
std::unique_ptr<Speaker> openSpeaker(std::string_view setting, std::string& refusal);

}  // namespace platform::audio
