#include "platform/settings.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

struct Case {
  const char* variable;
  const char* value;
  bool allowed;
};

// One variable set at a time; every other one unset.
std::optional<Settings> readWith(const Case& c, std::string& refusal) {
  std::map<std::string, std::string> env{{c.variable, c.value}};
  return readSettings(refusal, [&](const char* name) -> const char* {
    auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  });
}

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
  std::map<std::string, std::string> env{
      {"GALLOWS_SPEED", "0.25"}, {"GALLOWS_SEED", "4294967295"}, {"GALLOWS_SOUND", "wav:a.wav"}};
  std::string refusal;
  std::optional<Settings> s = readSettings(refusal, [&](const char* name) -> const char* {
    auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  });
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->speed, 0.25);
  EXPECT_EQ(s->seed, 4294967295u);
  EXPECT_EQ(s->sound, "wav:a.wav");

  std::optional<Settings> unset = readSettings(refusal, [](const char*) { return nullptr; });
  ASSERT_TRUE(unset.has_value());
  EXPECT_EQ(unset->speed, 1.0);
  EXPECT_EQ(unset->seed, std::nullopt);
  EXPECT_EQ(unset->sound, "");
}

TEST(Settings, AControlByteInTheValueIsNotShown) {
  std::string refusal;
  readWith({"GALLOWS_SOUND", "\x1b[31mred", false}, refusal);
  EXPECT_EQ(refusal.find('\x1b'), std::string::npos);
  EXPECT_EQ(refusal.find("GALLOWS_SOUND=?[31mred is invalid"), 0u) << refusal;
}

}  // namespace
}  // namespace platform
