#include "platform/settings.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/pc.hpp"

namespace platform {

namespace {

constexpr double kMaxSpeed = 100;

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits, with a fraction after a point if any: no sign, exponent, hexadecimal or blanks.
std::optional<double> decimal(std::string_view text) {
  std::size_t point = text.find('.');
  if (!allDigits(text.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !allDigits(text.substr(point + 1))) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::optional<std::uint32_t> whole(std::string_view text) {
  // Eleven digits or more cannot fit; fewer cannot overflow the conversion.
  if (!allDigits(text) || text.size() > 10) return std::nullopt;
  unsigned long long value = std::strtoull(std::string(text).c_str(), nullptr, 10);
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// The value as the message shows it: a control byte could act on the terminal, so it is a '?'.
std::string shown(std::string_view value) {
  std::string out(value);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

std::string refusalOf(const char* name, std::string_view value, const char* allowed) {
  return std::string(name) + "=" + shown(value) + " is invalid: " + allowed;
}

}  // namespace

std::optional<Settings> readSettings(std::string& refusal, const Lookup& lookup) {
  auto variable = [&](const char* name) -> std::optional<std::string_view> {
    const char* value = lookup(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
  };
  Settings s;
  if (auto v = variable("GALLOWS_SPEED")) {
    std::optional<double> speed = decimal(*v);
    if (!speed || *speed > kMaxSpeed) {
      refusal = refusalOf("GALLOWS_SPEED", *v, "a decimal number from 0 to 100");
      return std::nullopt;
    }
    s.speed = *speed;
  }
  if (auto v = variable("GALLOWS_SEED")) {
    std::optional<std::uint32_t> seed = whole(*v);
    if (!seed) {
      refusal = refusalOf("GALLOWS_SEED", *v, "a whole decimal number from 0 to 4294967295");
      return std::nullopt;
    }
    s.seed = *seed;
  }
  if (auto v = variable("GALLOWS_SOUND")) {
    constexpr std::string_view kWav = "wav:";
    bool wav = v->starts_with(kWav) && v->size() > kWav.size();
    if (*v != "off" && !wav) {
      refusal = refusalOf("GALLOWS_SOUND", *v, "off, wav:FILE, or unset for the audio device");
      return std::nullopt;
    }
    s.sound = *v;
  }
  return s;
}

void installAsSet(Device& device, Speaker& speaker, int argc, char** argv,
                  const Settings& settings) {
  install(device, speaker, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
          settings.speed);
  if (settings.seed) {
    pc.random.seed(*settings.seed);
    pc.random.seedFixed = true;
  }
}

}  // namespace platform
