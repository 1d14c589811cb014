// Draws the README's pictures: each scene runs a program on the headless PC with its keys typed
// in turn, and the screen it shows when the keys are used up is written as docs/NAME.svg.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "platform/headless/headless_pc.hpp"
#include "tools/svg_screen.hpp"

namespace {

struct Scene {
  std::string_view name;
  void (*program)();
  // Files in the directory the program runs in.
  std::vector<std::pair<std::string_view, std::string_view>> files;
  // Typed one key at a time, each once the program waits for a key.
  std::string_view keys;
};

// A one-word list makes the word on the pictures the same in every run.
const std::pair<std::string_view, std::string_view> kButterfly{"NOOSELET.LST", "BUTTERFLY\r\n"};

void nooselet() {
  play::chooseEdition(kids::kEdition);
  kids::kidsMain();
}

void gallowsfest() {
  play::chooseEdition(party::kEdition);
  party::partyMain();
}

// Three players and three words: one solves with a miss, one gives up at once, one misses more.
constexpr std::string_view kPartyGame =
    "23\rAnn\rBob\rCy\rDora\ry"
    "cat\rdog\remu\r\ry"
    " XCAT\rDOG\rEMU\r"
    " \x1b"
    " CAT\rZQDOG\rEMU\r";

const std::vector<Scene> kScenes{
    {"nooselet-menu", nooselet, {kButterfly}, ""},
    {"nooselet-word", nooselet, {kButterfly}, "aAda\rEUSTAO"},
    {"nooselet-hanging", nooselet, {kButterfly}, "aAda\rACDGHIJKMNO"},
    {"gallowsfest-scores", gallowsfest, {}, kPartyGame},
};

// Runs in a process of its own, so that every scene starts from the program's first state.
bool draw(const Scene& scene, const std::filesystem::path& out) {
  std::string directory =
      (std::filesystem::temp_directory_path() / "gallows-pictures-XXXXXX").string();
  if (mkdtemp(directory.data()) == nullptr) return false;
  pid_t child = fork();
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(1);
    for (const auto& [name, content] : scene.files) {
      std::ofstream(std::string(name), std::ios::binary) << content;
    }
    platform::headless::HeadlessPc pc;
    platform::Frame shown;
    pc.onPresent([&](const platform::Frame& frame) { shown = frame; });
    pc.type(scene.keys);
    // The scene ends where the program waits for a key the script does not have.
    if (pc.run(scene.program) != -1) _exit(1);
    std::ofstream(out, std::ios::binary) << tools::svgOfFrame(shown);
    _exit(0);
  }
  int status = 0;
  bool drawn = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
  std::filesystem::remove_all(directory);
  return drawn;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path docs = argc > 1 ? argv[1] : GALLOWS_DOCS_DIR;
  int failed = 0;
  for (const Scene& scene : kScenes) {
    const std::filesystem::path out = docs / (std::string(scene.name) + ".svg");
    bool drawn = draw(scene, out);
    std::printf("%s %s\n", drawn ? "drew" : "FAILED", out.c_str());
    failed += !drawn;
  }
  return failed == 0 ? 0 : 1;
}
