// Wall time of the hanging and the rescue of each program in a real pseudo-terminal, read back
// through libvterm: from writing the key that decides the word to the screen that ends it,
// against the sum of the waits between the two on the headless PC. Run with sound off (at the
// menu) and on, with each speaker: none, a WAV file, and the live device (silent where there is
// none).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kids/edition.hpp"
#include "kit/state.hpp"
#include "party/edition.hpp"
#include "platform/headless/headless_pc.hpp"
#include "play/edition.hpp"
#include "play/play_word.hpp"
#include "tests/e2e/pty_session.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;

// What differs between the programs on the way to a word and between words.
struct Program {
  const char* name;
  const char* path;
  const play::Edition& edition;
  std::map<std::string, std::string> files;  // the program's directory
  int menuColumn, menuRow;
  const char* menuTitle;
  const char* soundKey;  // at the menu; the label then reads "ON "
  int labelColumn, labelRow;
  std::vector<std::string> toFirstWord;  // from the menu, each typed once the program waits
  const char* header;                    // on row 2, before the word's number
  const char* prompt;                    // on row 23 once a word has ended
  const char* nextWord;                  // at the prompt
};

// Al plays CAT over and over: in nooselet from a one-word list, in gallowsfest as the first of
// two players given six words.
const Program kPrograms[] = {
    {"nooselet",
     NOOSELET,
     kids::kEdition,
     {{"NOOSELET.LST", "CAT\r\n"}},
     25,
     5,
     "Nooselet Options Menu",
     "h",
     59,
     12,
     {"a", "Al\r"},
     "Word number ",
     "Press Choice",
     "w"},
    {"gallowsfest",
     GALLOWSFEST,
     party::kEdition,
     {},
     28,
     4,
     "Gallowsfest Options Menu",
     "5",
     41,
     15,
     {"1", "2\r", "Gina\r", "Al\r", "Bo\r", "y", "cat\r", "cat\r", "cat\r", "cat\r", "cat\r",
      "cat\r", "\r", "y", " "},
     "turn for word number ",
     "Press <ENTER>",
     "\r"},
};
static_assert(2 * kRounds <= 6, "gallowsfest's Al has six words");

struct Ending {
  const char* name;
  std::string_view keys;  // the last decides the word
  bool atPrompt;          // ends with the prompt for the next word, else with the message
};

// Ten misses, then the eleventh hangs; two hits, then the third solves. The rescue's message
// comes before its fanfare, so its end is the prompt.
const Ending kEndings[] = {
    {"hanging", "BDEFGHIJKLM", false},
    {"rescue", "CAT", true},
};

// The sum of the waits from reading the deciding key to the end of the word.
double nominalMs(const Program& program, std::string_view keys, bool soundOn) {
  platform::headless::HeadlessPc pc;
  kit::state = kit::KitState{};
  play::chooseEdition(program.edition);
  kit::state.session.soundOn = soundOn;
  pc.type(keys);
  double lastKeyAt = 0;
  pc.onKeyWait([&] { lastKeyAt = pc.clock(); });
  pc.run([&] { play::playWord("CAT", "Al"); });
  return pc.clock() - lastKeyAt;
}

struct Config {
  const char* name;
  bool soundOn;
  std::string speaker;  // GALLOWS_SOUND, empty for the live device
};

bool ended(const e2e::PtySession& s, const Program& program, const Ending& ending) {
  if (ending.atPrompt) return s.text(1, 23, 80).find(program.prompt) != std::string::npos;
  return s.text(1, 18, 80).find("You are hung, Al") != std::string::npos;
}

// Wall minus nominal of each round of each ending, in ms; empty when the program went astray.
std::map<std::string, std::vector<double>> measure(const Program& program, const Config& config) {
  e2e::Launch launch;
  launch.env = {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}, {"LANG", "C.UTF-8"},
                {"GALLOWS_SPEED", "1"},     {"GALLOWS_SEED", "1"},      {"GALLOWS_SOUND", ""}};
  if (!config.speaker.empty()) launch.env["GALLOWS_SOUND"] = config.speaker;
  launch.files = program.files;
  e2e::PtySession s(program.path, launch);
  std::map<std::string, std::vector<double>> over;
  if (!s.waitForText(program.menuColumn, program.menuRow, program.menuTitle) ||
      !s.waitFor([&] { return s.waitingForKey(); }))
    return {};
  if (!config.soundOn && !(s.typeAndWait(program.soundKey) &&
                           s.waitForText(program.labelColumn, program.labelRow, "ON ")))
    return {};
  for (const std::string& keys : program.toFirstWord) {
    if (!s.typeAndWait(keys)) return {};
  }
  int word = 1;
  for (int round = 0; round < kRounds; ++round) {
    for (const Ending& ending : kEndings) {
      const std::string header = program.header + std::to_string(word);
      if (!s.waitFor([&] { return s.text(1, 2, 80).find(header) != std::string::npos; })) return {};
      for (char key : ending.keys.substr(0, ending.keys.size() - 1)) {
        if (!s.typeAndWait(std::string(1, key))) return {};
      }
      auto start = Clock::now();
      s.type(ending.keys.substr(ending.keys.size() - 1));
      if (!s.waitFor([&] { return ended(s, program, ending); })) return {};
      double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      over[ending.name].push_back(wall - nominalMs(program, ending.keys, config.soundOn));
      if (!s.waitFor([&] { return s.waitingForKey(); }) || !s.typeAndWait(program.nextWord))
        return {};
      ++word;
    }
  }
  return over;
}

}  // namespace

int main() {
  std::string wav = (std::filesystem::temp_directory_path() / "gallows-play-timing.wav").string();
  const Config configs[] = {
      {"sound off (menu)", false, "off"},
      {"sound on, no speaker", true, "off"},
      {"sound on, WAV speaker", true, "wav:" + wav},
      {"sound on, live device", true, ""},
  };
  int status = 0;
  for (const Program& program : kPrograms) {
    for (const Ending& ending : kEndings) {
      std::printf("%s %s nominal: %.0f ms with sound, %.0f ms silent\n", program.name, ending.name,
                  nominalMs(program, ending.keys, true), nominalMs(program, ending.keys, false));
    }
    for (const Config& config : configs) {
      std::map<std::string, std::vector<double>> over = measure(program, config);
      if (over.empty()) {
        std::printf("%s, %s: the program went astray\n", program.name, config.name);
        status = 1;
        continue;
      }
      for (auto& [name, excess] : over) {
        std::sort(excess.begin(), excess.end());
        std::printf(
            "%-11s %-22s %-8s wall - nominal over %zu rounds: min %+.1f, median %+.1f, max "
            "%+.1f ms\n",
            program.name, config.name, name.c_str(), excess.size(), excess.front(),
            excess[excess.size() / 2], excess.back());
      }
    }
  }
  std::filesystem::remove(wav);
  return status;
}
