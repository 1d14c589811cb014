/*
 * Parses the run's environment settings from one table that also describes them for help: each
 * entry holds its variable, address key, allowed values, description and a parser. readSettings
 * walks the table in order through any Lookup, skipping entries without a parser or key, and stops
 * at the first rejected value with a one-line refusal. terminalEnvironment reads the terminal's
 * variables through the same lookup, splitting the locale's three names out of one entry.
 */
#include "platform/settings.hpp"

#include <vector>

#include "platform/types/printable.hpp"

namespace platform {

namespace {

constexpr double kMaxSpeed = 100;

// The terminal's variables, read by its host; the locale's are looked at in this order.
constexpr std::string_view kNoColor = "NO_COLOR";
constexpr std::string_view kColorTerm = "COLORTERM";
constexpr std::string_view kTerm = "TERM";
// terminalEnvironment splits this at each comma and space, so the names must keep this form;
// readSettings never looks it up, since its entry has no parser.
constexpr std::string_view kLocale = "LC_ALL, LC_CTYPE, LANG";

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits, with a fraction after a point if any: no sign, exponent, hexadecimal or blanks.
std::optional<double> decimal(std::string_view text) {
  std::size_t point = text.find('.');
  // With no point, substr takes the whole text; "1." and ".5" are refused because an empty part is
  // not all digits.
  if (!allDigits(text.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !allDigits(text.substr(point + 1))) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::optional<std::uint32_t> whole(std::string_view text) {
  // Eleven digits or more cannot fit; fewer cannot overflow the conversion.
  if (!allDigits(text) || text.size() > 10) return std::nullopt;
  unsigned long long value = std::strtoull(std::string(text).c_str(), nullptr, 10);
  // Ten digits reach 9999999999, above UINT32_MAX, so the range is still checked: 4294967296 is
  // refused.
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

bool takeSpeed(std::string_view value, Settings& into) {
  std::optional<double> speed = decimal(value);
  // No sign can pass decimal, so the range is 0 to 100: zero removes every wait, and 100.5 is
  // refused.
  if (!speed || *speed > kMaxSpeed) return false;
  into.speed = *speed;
  return true;
}

bool takeSeed(std::string_view value, Settings& into) {
  // The seed is overwritten even on failure, but a failure makes readSettings return nothing, so
  // that value is never used.
  into.seed = whole(value);
  return into.seed.has_value();
}

bool takeSound(std::string_view value, Settings& into) {
  constexpr std::string_view kWav = "wav:";
  if (value == "off") {
    into.sound = {SoundSink::off, ""};
    return true;
  }
  // A bare "wav:" names no file and is refused.
  if (!value.starts_with(kWav) || value.size() == kWav.size()) return false;
  into.sound = {SoundSink::wav, std::string(value.substr(kWav.size()))};
  return true;
}

// Each help line fits beside its name in --help's 79 columns.
constexpr Setting kTable[] = {
    {"GALLOWS_SPEED", "speed", "a decimal number from 0 to 100",
     "multiplies every wait: 0 for none, 0.5 for twice as fast", takeSpeed},
    {"GALLOWS_SEED", "seed", "a whole decimal number from 0 to 4294967295",
     "a fixed seed for the random draws, to repeat a run", takeSeed},
    {"GALLOWS_SOUND", "sound", "off, wav:FILE, or unset for the audio device",
     "off for silence, wav:FILE to write the sounds to a WAV file", takeSound},
    {kNoColor, "", "", "any value: the monochrome display", nullptr},
    {kColorTerm, "", "", "truecolor or 24bit: the exact colours of the VGA palette", nullptr},
    {kTerm, "", "", "the colour depth otherwise: 256 in its name gives 256 colours", nullptr},
    {kLocale, "", "", "the first one set: outside UTF-8, the lines in ASCII stand-ins", nullptr},
};

}  // namespace

const std::span<const Setting> kSettings = kTable;

ansi::Environment terminalEnvironment(const Lookup& lookup) {
  std::vector<std::string> locale;
  for (std::string_view names = kLocale; !names.empty();) {
    const std::size_t comma = names.find(", ");
    // With no comma left, npos as the length takes the rest, so the last name, LANG, is read
    // whole.
    locale.push_back(valueOrEmpty(lookup, names.substr(0, comma)));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 2);
  }
  return {valueOrEmpty(lookup, kTerm),
          valueOrEmpty(lookup, kColorTerm),
          valueOrEmpty(lookup, kNoColor),
          locale[0],
          locale[1],
          locale[2]};
}

std::optional<Settings> readSettings(std::string& refusal, const Lookup& lookup,
                                     std::string_view Setting::*key) {
  Settings settings;
  for (const Setting& setting : kSettings) {
    // Entries for the terminal's variables have no parser; when reading by address keys, entries
    // with an empty key are skipped too.
    if (setting.take == nullptr || (setting.*key).empty()) continue;
    std::optional<std::string> value = lookup(setting.*key);
    if (!value || value->empty()) continue;
    if (!setting.take(*value, settings)) {
      refusal = std::string(setting.*key) + "=" + printable(*value) +
                " is invalid: " + std::string(setting.allowed);
      return std::nullopt;
    }
  }
  return settings;
}

}  // namespace platform
