// How long the largest inputs keep nooselet busy: a word list or a score file of 2 GB of zeros,
// of one 2 GB line, or of 10 million lines, timed through the word-list loader and the Top Ten
// (shown, and checked with a turn that earns a place) on the headless PC, whose waits take no
// time, so what is timed is the reading.
//
//   file_limits [gigabytes] [million-lines]     (defaults 2, 10)

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/top_ten.hpp"
#include "kids/word_list.hpp"
#include "kids/word_list_file.hpp"
#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

namespace fs = std::filesystem;

struct Input {
  const char* what;
  std::function<void(const char* name)> make;
};

void zeros(const char* name, std::uintmax_t bytes) {
  std::ofstream(name, std::ios::binary).close();
  fs::resize_file(name, bytes);  // sparse: reads as zeros
}

void oneLine(const char* name, std::uintmax_t bytes) {
  std::ofstream out(name, std::ios::binary);
  const std::string chunk(1 << 20, 'x');
  for (std::uintmax_t written = 0; written < bytes; written += chunk.size()) out << chunk;
}

void manyLines(const char* name, long lines) {
  std::ofstream out(name, std::ios::binary);
  const std::string chunk = [] {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "1\n";
    return text;
  }();
  for (long written = 0; written < lines; written += 100000) out << chunk;
}

double secondsOf(const std::function<void()>& step) {
  auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void freshState() {
  kit::state = kit::KitState{};
  play::chooseEdition(kids::kEdition);
  kit::state.setup.colourOn = true;
}

double loadWordList(const char* name) {
  freshState();
  platform::headless::HeadlessPc machine({.args = {name}});
  kids::WordList wordList;
  return secondsOf([&] { machine.run([&] { kids::loadWordList(wordList); }); });
}

double topTen(kids::TopTenMode mode) {
  freshState();
  kids::KidsRecords records;
  records.playerName = "Sue";
  records.tally = {12, 3};
  platform::headless::HeadlessPc machine;
  machine.type("x");
  return secondsOf([&] { machine.run([&] { kids::showTopTen(mode, records); }); });
}

}  // namespace

int main(int argc, char** argv) {
  std::uintmax_t bytes = (argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2) << 30;
  long lines = (argc > 2 ? std::atol(argv[2]) : 10) * 1000000;
  std::string folder = (fs::temp_directory_path() / "gallows-limits-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) return 1;

  const Input inputs[] = {
      {"zeros", [&](const char* name) { zeros(name, bytes); }},
      {"one line", [&](const char* name) { oneLine(name, bytes); }},
      {"many lines", [&](const char* name) { manyLines(name, lines); }},
  };
  std::printf("%-11s %12s %14s %14s %14s\n", "input", "bytes", "word list s", "Top Ten s",
              "Top Ten+turn s");
  double longest = 0;
  for (const Input& input : inputs) {
    input.make("LIST.LST");
    double list = loadWordList("LIST.LST");
    fs::rename("LIST.LST", "NOOSELET.SCO");
    double shown = topTen(kids::TopTenMode::showOnly);
    double checked = topTen(kids::TopTenMode::checkAndShow);
    std::uintmax_t size = fs::exists("NOOSELET.SCO") ? fs::file_size("NOOSELET.SCO") : 0;
    std::printf("%-11s %12ju %14.4f %14.4f %14.4f   (score file after the turn: %ju bytes)\n",
                input.what, input.what[0] == 'm' ? static_cast<std::uintmax_t>(lines * 2) : bytes,
                list, shown, checked, size);
    longest = std::max({longest, list, shown, checked});
    fs::remove("NOOSELET.SCO");
  }
  std::printf("longest: %.4f s\n", longest);
  if (chdir("/") != 0) return 1;
  fs::remove_all(folder);
  return 0;
}
