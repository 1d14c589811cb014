#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device.hpp"

namespace platform {

// Where the speaker's sound goes.
enum class SoundSink { device, off, wav };

struct SoundChoice {
  SoundSink sink = SoundSink::device;
  std::string wavPath;  // the file the sounds are written to, for SoundSink::wav
};

// What the environment asks of a run.
struct Settings {
  double speed = 1.0;                 // GALLOWS_SPEED: multiplies every wait, 0 for none
  std::optional<std::uint32_t> seed;  // GALLOWS_SEED: a fixed random seed
  SoundChoice sound;                  // GALLOWS_SOUND: off, wav:FILE, or unset for the device
};

// One setting, declared once: its names, the values it allows and its one-line description.
struct Setting {
  std::string_view name;        // the environment variable (or variables, for the locale)
  std::string_view addressKey;  // its key in the web page's address; empty: the page has none
  std::string_view allowed;     // the values it allows, as a refusal names them; empty when unread
  std::string_view help;        // what it does, in one line
  // Takes an allowed value into the settings; false for any other. Null for a setting read
  // elsewhere (the terminal's colours and character set), described here all the same.
  bool (*take)(std::string_view value, Settings& into);
};

// Every setting, in the order they are to be listed.
extern const std::span<const Setting> kSettings;

// A setting's value by its key (the variable's name, or the address key), or null when unset.
using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

// The environment variable's value, or nothing when it is not set. The one reader of the
// environment: everything else reads it through a Lookup.
std::optional<std::string> fromEnvironment(std::string_view name);

// The variable's value through the lookup, empty when it is not set.
std::string valueOrEmpty(const Lookup& lookup, std::string_view name);

// Reads every setting that has a key (key: the settings' names, or their address keys) through
// the lookup, in the table's order. An empty value counts as unset and leaves the default. The
// first value that is not allowed gives nothing and sets refusal to one line naming the key, the
// value (made printable) and what is allowed. Never blocks beyond the lookup.
std::optional<Settings> readSettings(std::string& refusal, const Lookup& lookup = fromEnvironment,
                                     std::string_view Setting::*key = &Setting::name);

// Replaces the PC with a fresh one on the device and speaker, holding the arguments after the
// program's name, its waits paced and its draws seeded as the settings ask.
void installAsSet(Device& device, Speaker& speaker, int argc, char** argv,
                  const Settings& settings);

}  // namespace platform
