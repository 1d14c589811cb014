#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ansi/terminal_kind.hpp"
#include "platform/lookup.hpp"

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

// The terminal's variables, as the table names them, through the lookup; empty when unset.
ansi::Environment terminalEnvironment(const Lookup& lookup);

// Reads every setting that has a key (key: the settings' names, or their address keys) through
// the lookup, in the table's order. An empty value counts as unset and leaves the default. The
// first value that is not allowed gives nothing and sets refusal to one line naming the key, the
// value (made printable) and what is allowed. Never blocks beyond the lookup.
std::optional<Settings> readSettings(std::string& refusal, const Lookup& lookup = fromEnvironment,
                                     std::string_view Setting::*key = &Setting::name);

}  // namespace platform
