// Draws the README's pictures and the games' icons: each scene runs a program on the headless PC
// with its keys typed in turn, and the screen it shows when the keys are used up is written as
// docs/NAME.svg; the gallows of the hanging, cut out of that screen, are the icons
// data/icons/gallows.svg and gallows-SIZE.png.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "platform/headless/headless_pc.hpp"
#include "tools/png.hpp"
#include "tools/raster_screen.hpp"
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

const Scene kHanging{"nooselet-hanging", nooselet, {kButterfly}, "aAda\rACDGHIJKMNO"};

const std::vector<Scene> kScenes{
    {"nooselet-menu", nooselet, {kButterfly}, ""},
    {"nooselet-word", nooselet, {kButterfly}, "aAda\rEUSTAO"},
    kHanging,
    {"gallowsfest-scores", gallowsfest, {}, kPartyGame},
};

// The gallows and the man with a margin of the screen's blue around them, in the picture's
// pixels (the gallows fill columns 29 to 51 and rows 4 to 17).
constexpr tools::View kGallowsView{245, 50, 300, 300};
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};
// The size the scalable icon names; it draws at any size.
constexpr int kScalableSize = 256;

bool write(const std::filesystem::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  file << content;
  file.close();
  std::printf("%s %s\n", file ? "drew" : "FAILED", path.c_str());
  return static_cast<bool>(file);
}

bool writeIcons(const platform::Frame& frame, const std::filesystem::path& icons) {
  bool written =
      write(icons / "gallows.svg", tools::svgIconOfFrame(frame, kGallowsView, kScalableSize));
  for (int size : kIconSizes) {
    const std::string name = "gallows-" + std::to_string(size) + ".png";
    written &=
        write(icons / name, tools::pngOf(tools::rasterIconOfFrame(frame, kGallowsView, size)));
  }
  return written;
}

// Runs in a process of its own, so that every scene starts from the program's first state.
bool draw(const Scene& scene, const std::function<bool(const platform::Frame&)>& out) {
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
    const bool written = out(shown);
    std::fflush(stdout);
    _exit(written ? 0 : 1);
  }
  int status = 0;
  bool drawn = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
  std::filesystem::remove_all(directory);
  if (!drawn) std::printf("FAILED the scene %s\n", std::string(scene.name).c_str());
  return drawn;
}

}  // namespace

// pictures [DOCS [ICONS]]: the folders to write to, the project's own by default.
int main(int argc, char** argv) {
  // Absolute, as each scene runs in a folder of its own.
  const std::filesystem::path docs =
      std::filesystem::absolute(argc > 1 ? argv[1] : GALLOWS_DOCS_DIR);
  const std::filesystem::path icons =
      std::filesystem::absolute(argc > 2 ? argv[2] : GALLOWS_ICONS_DIR);
  bool drawn = true;
  for (const Scene& scene : kScenes) {
    const std::filesystem::path path = docs / (std::string(scene.name) + ".svg");
    drawn &= draw(
        scene, [&](const platform::Frame& frame) { return write(path, tools::svgOfFrame(frame)); });
  }
  drawn &= draw(kHanging, [&](const platform::Frame& frame) { return writeIcons(frame, icons); });
  return drawn ? 0 : 1;
}
