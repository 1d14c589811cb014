#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "pty_session.hpp"

// What the tests of nooselet in the pseudo-terminal share: its colours as the emulator reports
// them, the usual terminal, the menu waiting for a choice, and the terminal as it must be given
// back.
namespace e2e {

constexpr Rgb kBlue{0x00, 0x00, 0xAA};
constexpr Rgb kLightGreen{0x55, 0xFF, 0x55};
constexpr Rgb kLightRed{0xFF, 0x55, 0x55};
constexpr Rgb kYellow{0xFF, 0xFF, 0x55};
constexpr Rgb kLightCyan{0x55, 0xFF, 0xFF};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kTerminalOwn{};

// A colour terminal in a UTF-8 locale, with no waits and no sound.
inline Launch usual(std::map<std::string, std::string> changes = {}) {
  Launch launch;
  launch.env = {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"},
                {"LANG", "C.UTF-8"},        {"LC_ALL", ""},
                {"LC_CTYPE", ""},           {"NO_COLOR", ""},
                {"GALLOWS_SPEED", "0"},     {"GALLOWS_SOUND", "off"},
                {"GALLOWS_SEED", ""}};
  for (const auto& [name, value] : changes) launch.env[name] = value;
  return launch;
}

// The whole menu is on the screen and the program waits for a choice.
inline bool atMenu(PtySession& s) {
  return s.waitForText(25, 5, "Nooselet Options Menu") &&
         s.waitForText(30, 23, "Games For Good Company") &&
         s.waitFor([&] { return s.waitingForKey(); });
}

// What every way out must leave: the modes as they were, the cursor shown, the colours reset.
inline void expectGivenBack(const PtySession& s) {
  EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
  EXPECT_TRUE(s.modes().c_lflag & ECHO);
  EXPECT_TRUE(s.modes().c_lflag & ICANON);
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_TRUE(s.penIsDefault());
}

}  // namespace e2e
