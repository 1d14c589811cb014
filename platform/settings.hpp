#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What the environment asks of a run.
struct Settings {
  double speed = 1.0;                 // GALLOWS_SPEED: multiplies every wait, 0 for none
  std::optional<std::uint32_t> seed;  // GALLOWS_SEED: a fixed random seed
  std::string sound;                  // GALLOWS_SOUND: "off", "wav:FILE", or empty for the device
};

// Reads the GALLOWS_ variables; a value that does not parse keeps the default.
Settings readSettings();

}  // namespace platform
