#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device.hpp"

namespace platform {

// What the environment asks of a run.
struct Settings {
  double speed = 1.0;                 // GALLOWS_SPEED: multiplies every wait, 0 for none
  std::optional<std::uint32_t> seed;  // GALLOWS_SEED: a fixed random seed
  std::string sound;                  // GALLOWS_SOUND: "off", "wav:FILE", or empty for the device
};

// One setting, declared once: the reader, --help and the web page all take it from here, and
// the manual pages and the README are checked against it.
struct Setting {
  std::string_view name;        // the environment variable (or variables, for the locale)
  std::string_view addressKey;  // its key in the web page's address; empty: the page has none
  std::string_view allowed;     // the values it allows, as a refusal names them; empty when unread
  std::string_view help;        // its line in --help, also said by the manual pages and README
  // Takes an allowed value into the settings; false for any other. Null for a setting the
  // terminal reads for itself, listed here so that --help and the manuals name it.
  bool (*take)(std::string_view value, Settings& into);
};

// Every setting, in the order --help lists them.
extern const std::span<const Setting> kSettings;

// A setting's value by its key (the variable's name, or the address key), or null when unset.
using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

std::optional<std::string> fromEnvironment(std::string_view name);

// Reads every setting that has a key in the source: the environment by the settings' names, or
// a web page's address by their address keys. An empty value counts as unset. A value that is
// not allowed gives nothing and a one-line refusal naming the key, the value and what is
// allowed.
std::optional<Settings> readSettings(std::string& refusal, const Lookup& lookup = fromEnvironment,
                                     std::string_view Setting::*key = &Setting::name);

// A fresh PC for the program's device and speaker, with the program's arguments, its waits
// paced and its draws seeded as the settings ask.
void installAsSet(Device& device, Speaker& speaker, int argc, char** argv,
                  const Settings& settings);

}  // namespace platform
