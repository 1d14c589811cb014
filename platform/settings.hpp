#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/device.hpp"

namespace platform {

// What the environment asks of a run.
struct Settings {
  double speed = 1.0;                 // GALLOWS_SPEED: multiplies every wait, 0 for none
  std::optional<std::uint32_t> seed;  // GALLOWS_SEED: a fixed random seed
  std::string sound;                  // GALLOWS_SOUND: "off", "wav:FILE", or empty for the device
};

// A variable's value, or null when it is not set.
using Lookup = std::function<const char*(const char*)>;

// Called by the program entry before the terminal is taken: reads the GALLOWS_ variables (an
// empty one counts as unset). A value that is not allowed gives nothing and a one-line refusal
// naming the variable, the value and what is allowed.
std::optional<Settings> readSettings(
    std::string& refusal,
    const Lookup& lookup = [](const char* name) { return std::getenv(name); });

// Called by each program entry once its device and speaker are open: a fresh PC with the
// program's arguments, its waits paced and its draws seeded as the settings ask.
void installAsSet(Device& device, Speaker& speaker, int argc, char** argv,
                  const Settings& settings);

}  // namespace platform
