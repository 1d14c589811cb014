// Bytes the terminal is sent for a nooselet session: the title box, a new game for Sue, one word
// played to the hanging, the results and the Top Ten, the menu and the farewell. The session runs
// on the headless PC; every frame it presents goes through the terminal's renderer, as the real
// terminal does, once for each colour depth. A full repaint of every frame is the comparison.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "kids/records.hpp"
#include "kit/state.hpp"
#include "platform/ansi/renderer.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

using platform::Frame;
using platform::ansi::ColourDepth;
using platform::ansi::Renderer;
using platform::ansi::TerminalKind;

// The frames nooselet presents in the session, on a colour display (mode 3) or a monochrome one
// (mode 7), as the real terminal would tell it.
std::vector<Frame> sessionFrames(int videoMode) {
  kit::state = kit::KitState{};
  play::chooseEdition(kids::kEdition);
  kids::records = kids::KidsRecords{};
  std::filesystem::remove("NOOSELET.SCO");
  platform::headless::HeadlessPc pc({.videoMode = videoMode});
  std::vector<Frame> frames;
  pc.onPresent([&](const Frame& frame) { frames.push_back(frame); });
  // A new game; the name; eleven misses on CAT; M; the results; the Top Ten; leave the menu.
  pc.type("ASue\rBDEFGHIJKLMM\r\r");
  pc.typeCode(27);
  if (pc.run(kids::kidsMain) != 0 || kids::records.tally.wordsMissed != 1) {
    std::fprintf(stderr, "the session did not go as scripted\n");
    std::exit(1);
  }
  return frames;
}

struct Figures {
  std::size_t total = 0, median = 0, max = 0, silent = 0, medianSent = 0, end = 0;
};

std::size_t medianOf(std::vector<std::size_t> sizes) {
  std::sort(sizes.begin(), sizes.end());
  return sizes[sizes.size() / 2];
}

// The median of the presents that send anything.
std::size_t medianSentOf(std::vector<std::size_t> sizes) {
  std::erase(sizes, 0);
  return medianOf(sizes);
}

// Each present drawn as the terminal draws it: only what changed since the last.
Figures incremental(const std::vector<Frame>& frames, TerminalKind kind) {
  Renderer renderer(kind);
  std::vector<std::size_t> sizes;
  Figures f;
  for (const Frame& frame : frames) {
    std::string out;
    renderer.draw(frame, out);
    sizes.push_back(out.size());
    f.total += out.size();
    f.silent += out.empty() ? 1 : 0;
  }
  std::string end;
  renderer.drawEnd(frames.back(), end);
  f.end = end.size();
  f.median = medianOf(sizes);
  f.medianSent = medianSentOf(sizes);
  f.max = *std::max_element(sizes.begin(), sizes.end());
  return f;
}

// Each present drawn as if the terminal showed something unknown: every cell.
Figures fullRepaints(const std::vector<Frame>& frames, TerminalKind kind) {
  Renderer renderer(kind);
  std::vector<std::size_t> sizes;
  Figures f;
  for (const Frame& frame : frames) {
    std::string out;
    renderer.invalidate();
    renderer.draw(frame, out);
    sizes.push_back(out.size());
    f.total += out.size();
  }
  f.median = medianOf(sizes);
  f.max = *std::max_element(sizes.begin(), sizes.end());
  return f;
}

void report(const char* name, const std::vector<Frame>& frames, ColourDepth depth) {
  TerminalKind kind{depth, true, false};
  Figures diff = incremental(frames, kind);
  Figures full = fullRepaints(frames, kind);
  std::printf(
      "%-10s %zu presents, %zu send nothing: %zu bytes; per present median %zu (%zu of those that "
      "send), max %zu; end %zu\n"
      "%-10s full repaint of every present: %zu bytes; per present median %zu, max %zu\n",
      name, frames.size(), diff.silent, diff.total, diff.median, diff.medianSent, diff.max,
      diff.end, "", full.total, full.median, full.max);
}

}  // namespace

int main() {
  std::string directory =
      (std::filesystem::temp_directory_path() / "gallows-bench-XXXXXX").string();
  if (mkdtemp(directory.data()) == nullptr || chdir(directory.c_str()) != 0) return 1;
  std::ofstream("NOOSELET.LST", std::ios::binary) << "cat\r\n";

  std::vector<Frame> colour = sessionFrames(3);
  std::vector<Frame> mono = sessionFrames(7);
  std::printf("nooselet session on the headless PC through the terminal's renderer (UTF-8)\n");
  report("24-bit", colour, ColourDepth::direct);
  report("256", colour, ColourDepth::xterm256);
  report("16", colour, ColourDepth::ansi16);
  report("monochrome", mono, ColourDepth::none);
  std::filesystem::remove_all(directory);
}
