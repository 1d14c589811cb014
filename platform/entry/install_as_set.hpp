#pragma once
#include "platform/device.hpp"
#include "platform/settings.hpp"

namespace platform {

// Replaces the PC with a fresh one on the device and speaker, holding the arguments after the
// program's name, its waits paced and its draws seeded as the settings ask.
void installAsSet(Device& device, Speaker& speaker, int argc, char** argv,
                  const Settings& settings);

}  // namespace platform
