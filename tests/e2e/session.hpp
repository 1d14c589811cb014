#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "programs.hpp"
#include "pty_session.hpp"

// What the tests of both programs in the pseudo-terminal share: the colours as the emulator
// reports them, the usual terminal, reading the screen, typing in step with the program, its
// memory, and the terminal as it must be given back.
namespace e2e {

constexpr Rgb kBlue{0x00, 0x00, 0xAA};
constexpr Rgb kLightBlue{0x55, 0x55, 0xFF};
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

// What every way out must leave: the modes as they were, the cursor shown, the colours reset.
inline void expectGivenBack(const PtySession& s) {
  EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
  EXPECT_TRUE(s.modes().c_lflag & ECHO);
  EXPECT_TRUE(s.modes().c_lflag & ICANON);
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_TRUE(s.penIsDefault());
}

inline int lengthOf(std::string_view utf8) {
  int length = 0;
  for (unsigned char c : utf8) length += (c & 0xC0) != 0x80;
  return length;
}

// A row without the blanks that end it.
inline std::string row(const PtySession& s, int r) {
  std::string text = s.text(1, r, 80);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The screen as one line: the rows whole, one after the other, without the blanks after the last
// text. A line longer than a row fills each row to its last column, so it reads back as the
// program wrote it whatever its length, a blank at a row's end included.
inline std::string unwrapped(const PtySession& s) {
  std::istringstream rows(s.screenText());
  std::string text;
  for (std::string line; std::getline(rows, line);) text += line;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

inline bool shows(const PtySession& s, int column, int r, std::string_view utf8) {
  return s.text(column, r, lengthOf(utf8)) == utf8;
}

// A text the program centres on its row.
inline bool showsCentred(const PtySession& s, int r, std::string_view utf8) {
  return shows(s, 40 - lengthOf(utf8) / 2, r, utf8);
}

// Each screen that waits for a key empties the keyboard first: keys go in only once the screen
// shows and the program waits.
inline bool waitsWith(PtySession& s, const std::function<bool()>& shown) {
  return s.waitFor([&] { return shown() && s.waitingForKey(); });
}

// A line of /proc/PID/status in kilobytes: VmRSS (resident now) or VmHWM (its peak so far).
inline long memoryKilobytes(pid_t pid, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

}  // namespace e2e
