// Wall time of nooselet's hanging and rescue in a real pseudo-terminal, read back through
// libvterm: from writing the key that decides the word to the screen that ends it, against the
// sum of the waits between the two on the headless PC. Run with sound off (H at the menu) and on,
// with each speaker: none, a WAV file, and the live device (silent where there is none).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"
#include "play/play_style.hpp"
#include "play/play_word.hpp"
#include "tests/e2e/pty_session.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;

struct Ending {
  const char* name;
  std::string_view keys;  // the last decides the word
  int row;                // where the end shows
  const char* text;
};

// Ten misses, then the eleventh hangs; two hits, then the third solves. The rescue's message
// comes before its fanfare, so its end is the prompt for the next word.
const Ending kEndings[] = {
    {"hanging", "BDEFGHIJKLM", 18, "You are hung, Al"},
    {"rescue", "CAT", 23, "Press Choice"},
};

// The sum of the waits from reading the deciding key to the end of the word.
double nominalMs(std::string_view keys, bool soundOn) {
  platform::headless::HeadlessPc pc;
  kit::state = kit::KitState{};
  kit::state.style = &kit::kidsKit;
  kit::state.soundOn = soundOn;
  pc.type(keys);
  double lastKeyAt = 0;
  pc.onKeyWait([&] { lastKeyAt = pc.clock(); });
  pc.run([] { play::playWord("CAT", "Al", play::kidsStyle); });
  return pc.clock() - lastKeyAt;
}

bool settle(e2e::PtySession& s, std::string_view keys) {
  long long before = s.bytesRead();
  s.type(keys);
  return s.waitFor([&] { return s.bytesRead() > before && s.waitingForKey(); });
}

struct Config {
  const char* name;
  bool soundOn;
  std::string speaker;  // GALLOWS_SOUND, empty for the live device
};

// Wall minus nominal of each round of each ending, in ms; empty when the program went astray.
std::map<std::string, std::vector<double>> measure(const Config& config) {
  e2e::Launch launch;
  launch.env = {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}, {"LANG", "C.UTF-8"},
                {"GALLOWS_SPEED", "1"},     {"GALLOWS_SEED", "1"},      {"GALLOWS_SOUND", ""}};
  if (!config.speaker.empty()) launch.env["GALLOWS_SOUND"] = config.speaker;
  launch.files = std::map<std::string, std::string>{{"NOOSELET.LST", "CAT\r\n"}};
  e2e::PtySession s(NOOSELET, launch);
  std::map<std::string, std::vector<double>> over;
  if (!s.waitForText(25, 5, "Nooselet Options Menu") ||
      !s.waitFor([&] { return s.waitingForKey(); }))
    return {};
  if (!config.soundOn && !(settle(s, "h") && s.waitForText(59, 12, "ON "))) return {};
  if (!settle(s, "a") || !settle(s, "Al\r")) return {};
  int word = 1;
  for (int round = 0; round < kRounds; ++round) {
    for (const Ending& ending : kEndings) {
      if (!s.waitForText(5, 2, "Word number " + std::to_string(word))) return {};
      for (char key : ending.keys.substr(0, ending.keys.size() - 1)) {
        if (!settle(s, std::string(1, key))) return {};
      }
      auto start = Clock::now();
      s.type(ending.keys.substr(ending.keys.size() - 1));
      if (!s.waitFor(
              [&] { return s.text(1, ending.row, 80).find(ending.text) != std::string::npos; }))
        return {};
      double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      over[ending.name].push_back(wall - nominalMs(ending.keys, config.soundOn));
      if (!s.waitFor([&] { return s.waitingForKey(); }) || !settle(s, "w")) return {};
      ++word;
    }
  }
  return over;
}

}  // namespace

int main() {
  std::string wav = (std::filesystem::temp_directory_path() / "gallows-play-timing.wav").string();
  const Config configs[] = {
      {"sound off (H)", false, "off"},
      {"sound on, no speaker", true, "off"},
      {"sound on, WAV speaker", true, "wav:" + wav},
      {"sound on, live device", true, ""},
  };
  for (const Ending& ending : kEndings) {
    std::printf("%s nominal: %.0f ms with sound, %.0f ms silent\n", ending.name,
                nominalMs(ending.keys, true), nominalMs(ending.keys, false));
  }
  int status = 0;
  for (const Config& config : configs) {
    std::map<std::string, std::vector<double>> over = measure(config);
    if (over.empty()) {
      std::printf("%s: the program went astray\n", config.name);
      status = 1;
      continue;
    }
    for (auto& [name, excess] : over) {
      std::sort(excess.begin(), excess.end());
      std::printf(
          "%-22s %-8s wall - nominal over %zu rounds: min %+.1f, median %+.1f, max %+.1f ms\n",
          config.name, name.c_str(), excess.size(), excess.front(), excess[excess.size() / 2],
          excess.back());
    }
  }
  std::filesystem::remove(wav);
  return status;
}
