/*
 * Checks readSettings, which validates each setting through a lookup function and either returns
 * Settings or fills a one-line refusal; it also checks terminalEnvironment. lookupIn turns a map
 * into such a lookup, so a test sets exactly the variables it names and leaves the rest unset. The
 * table accepts or refuses single values. Later tests check the parsed fields and defaults, how a
 * control byte in a refusal is shown, reading by address keys instead of variable names, and the
 * terminal's variables.
 */
#include "platform/settings.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Case {
  const char* variable;
  const char* value;
  // Whether readSettings must return a value when only this variable is set.
  bool allowed;
};

// A lookup in a map of keys and values; a key not in it is unset.
Lookup lookupIn(std::map<std::string, std::string, std::less<>> values) {
  // std::less<> lets find take the string_view key without building a std::string; the map is
  // moved into the lambda, so the lookup owns its data.
  return [values = std::move(values)](std::string_view key) -> std::optional<std::string> {
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// One variable set at a time; every other one unset.
std::optional<Settings> readWith(const Case& c, std::string& refusal) {
  // The map holds only this case's variable, so a refusal can come from that variable alone.
  return readSettings(refusal, lookupIn({{c.variable, c.value}}));
}

// Speed takes plain decimals from 0 to 100 with digits on both sides of any point; seed takes
// unsigned decimals up to 4294967295, the largest 32-bit value; sound takes exactly off, or wav:
// with a non-empty path; an empty value counts as unset.
const Case kCases[] = {
    {"GALLOWS_SPEED", "0", true},          {"GALLOWS_SPEED", "1", true},
    {"GALLOWS_SPEED", "0.5", true},        {"GALLOWS_SPEED", "100", true},
    {"GALLOWS_SPEED", "", true},  // empty is unset
    {"GALLOWS_SPEED", "0x10", false},      {"GALLOWS_SPEED", "1e1", false},
    {"GALLOWS_SPEED", "-1", false},        {"GALLOWS_SPEED", "+1", false},
    {"GALLOWS_SPEED", " 1", false},        {"GALLOWS_SPEED", "1.", false},
    {"GALLOWS_SPEED", ".5", false},        {"GALLOWS_SPEED", "inf", false},
    {"GALLOWS_SPEED", "nan", false},       {"GALLOWS_SPEED", "100.5", false},
    {"GALLOWS_SPEED", "fast", false},      {"GALLOWS_SEED", "0", true},
    {"GALLOWS_SEED", "1993", true},        {"GALLOWS_SEED", "4294967295", true},
    {"GALLOWS_SEED", "4294967296", false}, {"GALLOWS_SEED", "99999999999999999999999", false},
    {"GALLOWS_SEED", "0x10", false},       {"GALLOWS_SEED", "-1", false},
    {"GALLOWS_SEED", "1.5", false},        {"GALLOWS_SEED", "12abc", false},
    {"GALLOWS_SOUND", "off", true},        {"GALLOWS_SOUND", "wav:out.wav", true},
    {"GALLOWS_SOUND", "", true},           {"GALLOWS_SOUND", "on", false},
    {"GALLOWS_SOUND", "OFF", false},       {"GALLOWS_SOUND", "wav:", false},
    {"GALLOWS_SOUND", "out.wav", false},
};

TEST(Settings, AllowsWhatIsValidAndNamesWhatIsNot) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
    std::string refusal;
    std::optional<Settings> settings = readWith(c, refusal);
    EXPECT_EQ(settings.has_value(), c.allowed);
    if (c.allowed) {
      EXPECT_EQ(refusal, "");
    } else {
      // One line that names the variable and the value.
      EXPECT_EQ(refusal.find(std::string(c.variable) + "=" + c.value + " is invalid: "), 0u)
          << refusal;
      EXPECT_EQ(refusal.find('\n'), std::string::npos);
    }
  }
}

TEST(Settings, TakesTheValues) {
  std::string refusal;
  std::optional<Settings> s = readSettings(refusal, lookupIn({{"GALLOWS_SPEED", "0.25"},
                                                              {"GALLOWS_SEED", "4294967295"},
                                                              {"GALLOWS_SOUND", "wav:a.wav"}}));
  ASSERT_TRUE(s.has_value());
  // Compared exactly; 0.25 is exact in binary, so the parse must give that very value.
  EXPECT_EQ(s->speed, 0.25);
  EXPECT_EQ(s->seed, 4294967295u);
  EXPECT_EQ(s->sound.sink, SoundSink::wav);
  EXPECT_EQ(s->sound.wavPath, "a.wav");

  // With nothing set, speed falls back to 1.0, seed stays unset and sound goes to the device.
  std::optional<Settings> unset = readSettings(refusal, lookupIn({}));
  ASSERT_TRUE(unset.has_value());
  EXPECT_EQ(unset->speed, 1.0);
  EXPECT_EQ(unset->seed, std::nullopt);
  EXPECT_EQ(unset->sound.sink, SoundSink::device);
}

TEST(Settings, AControlByteInTheValueIsNotShown) {
  std::string refusal;
  readWith({"GALLOWS_SOUND", "\x1b[31mred", false}, refusal);
  EXPECT_EQ(refusal.find('\x1b'), std::string::npos);
  // The ESC byte is shown as '?' while the rest of the value stays as given.
  EXPECT_EQ(refusal.find("GALLOWS_SOUND=?[31mred is invalid"), 0u) << refusal;
}

// A web page's address names the same settings by their keys, checked as the environment's are;
// a variable's name means nothing there, and what the page has no key for is not asked.
TEST(Settings, AnAddressGivesThemByTheirKeys) {
  std::vector<std::string> asked;
  std::map<std::string, std::string, std::less<>> address{
      {"speed", "0"}, {"seed", "7"}, {"sound", "off"}, {"GALLOWS_SPEED", "fast"}};
  std::string refusal;
  std::optional<Settings> s = readSettings(
      refusal,
      [&](std::string_view key) {
        asked.emplace_back(key);
        return lookupIn(address)(key);
      },
      &Setting::addressKey);
  ASSERT_TRUE(s.has_value()) << refusal;
  EXPECT_EQ(s->speed, 0.0);
  EXPECT_EQ(s->seed, 7u);
  EXPECT_EQ(s->sound.sink, SoundSink::off);
  // Only the three keys are asked, in this order, so the GALLOWS_SPEED entry in the map is never
  // seen.
  EXPECT_EQ(asked, (std::vector<std::string>{"speed", "seed", "sound"}));

  address["speed"] = "fast";
  EXPECT_FALSE(readSettings(refusal, lookupIn(address), &Setting::addressKey).has_value());
  // The refusal names the address key rather than the variable and ends with the setting's help
  // text.
  EXPECT_EQ(refusal, "speed=fast is invalid: a decimal number from 0 to 100");
}

// The terminal's variables come through the lookup into their own fields; an unset one is empty.
TEST(Settings, TheTerminalsVariablesComeThroughTheLookup) {
  const ansi::Environment env = terminalEnvironment(lookupIn({{"TERM", "xterm-256color"},
                                                              {"COLORTERM", "truecolor"},
                                                              {"NO_COLOR", "1"},
                                                              {"LC_CTYPE", "C.UTF-8"},
                                                              {"LANG", "C"}}));
  EXPECT_EQ(env.term, "xterm-256color");
  EXPECT_EQ(env.colorTerm, "truecolor");
  EXPECT_EQ(env.noColor, "1");
  // LC_ALL is not in the map, so its field is empty.
  EXPECT_EQ(env.lcAll, "");
  EXPECT_EQ(env.lcCtype, "C.UTF-8");
  EXPECT_EQ(env.lang, "C");
}

}  // namespace
}  // namespace platform
