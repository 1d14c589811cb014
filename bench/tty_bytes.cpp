// Bytes the terminal is sent for a nooselet session: the title box, a new game for Sue, one word
// played to the hanging, the results and the Top Ten, the menu and the farewell. The session runs
// on the headless PC; every frame it presents goes through the terminal's renderer, as the real
// terminal does, once for each colour depth, and through ncurses, by kind of frame.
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
#include "kids/options_menu.hpp"
#include "kids/records.hpp"
#include "kids/startup.hpp"
#include "kids/word_list.hpp"
#include "kit/state.hpp"
#include "kit/title_box.hpp"
#include "platform/ansi/renderer.hpp"
#include "platform/headless/headless_pc.hpp"

#include "curses_frames.hpp"

namespace {

using platform::Frame;
using platform::ansi::ColourDepth;
using platform::ansi::Renderer;
using platform::ansi::TerminalKind;

// The keys of the session: a new game; the name; two hits and eleven misses on CAT, the last
// hanging the player; a key past the hanging; the results; the Top Ten; Escape leaves the menu.
constexpr const char* kKeys = "ASue\rCABDEFGHIJKLMM\r\r\x1b";

// The frames nooselet presents in the session, on a colour display (mode 3) or a monochrome one
// (mode 7), as the real terminal would tell it, each with the number of keys typed before it.
struct Session {
  std::vector<Frame> frames;
  std::vector<int> keysBefore;
};

Session sessionFrames(int videoMode) {
  kit::state = kit::KitState{};
  play::chooseEdition(kids::kEdition);
  std::filesystem::remove("NOOSELET.SCO");
  platform::headless::HeadlessPc pc({.videoMode = videoMode});
  Session session;
  int keyWaits = 0;
  pc.onKeyWait([&] { ++keyWaits; });
  pc.onPresent([&](const Frame& frame) {
    session.frames.push_back(frame);
    session.keysBefore.push_back(keyWaits);
  });
  std::string keys = kKeys;
  pc.type(keys.substr(0, keys.size() - 1));
  pc.typeCode(27);
  // nooselet's main procedure, with its records where the check can see them.
  kids::KidsRecords records;
  kids::WordList wordList;
  int code = pc.run([&] {
    kids::kidsStartup(records, wordList);
    kit::showTitleBox();
    kids::kidsOptionsMenu(records, wordList);
    kids::kidsFarewell();
  });
  if (code != 0 || records.tally.wordsMissed != 1) {
    std::fprintf(stderr, "the session did not go as scripted\n");
    std::exit(1);
  }
  return session;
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

// The kinds of frame, by the keys typed before them.
struct Kind {
  const char* name;
  int firstKeys, lastKeys;
};
constexpr Kind kKinds[] = {
    {"title box, menu", 0, 0},
    {"name field", 1, 4},
    {"board", 5, 5},
    {"hit", 6, 7},
    {"miss", 8, 17},
    {"hanging", 18, 18},
    {"results, Top Ten", 19, 21},
    {"farewell", 22, 22},
};

struct Bytes {
  std::size_t ours = 0, curses = 0;
};

// Each present drawn by the renderer and by ncurses, added up by kind; the last entry: every
// present drawn whole on a cleared screen.
std::vector<Bytes> besideCurses(const Session& session, ColourDepth depth) {
  std::vector<Bytes> kinds(std::size(kKinds) + 1);
  Renderer renderer(TerminalKind{depth, true, false, true});
  Renderer repainter(TerminalKind{depth, true, false, true});
  bench::CursesFrames curses(depth);
  bench::CursesFrames cursesRepainting(depth);
  for (std::size_t i = 0; i < session.frames.size(); ++i) {
    const Frame& frame = session.frames[i];
    std::string out;
    renderer.draw(frame, out);
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      if (session.keysBefore[i] < kKinds[k].firstKeys || session.keysBefore[i] > kKinds[k].lastKeys)
        continue;
      kinds[k].ours += out.size();
      kinds[k].curses += curses.draw(frame, false);
    }
    std::string whole;
    repainter.invalidate();
    repainter.draw(frame, whole);
    kinds.back().ours += whole.size();
    kinds.back().curses += cursesRepainting.draw(frame, true);
  }
  return kinds;
}

void compare(const Session& session) {
  const std::pair<const char*, ColourDepth> depths[] = {{"16 colours", ColourDepth::ansi16},
                                                        {"256 colours", ColourDepth::xterm256},
                                                        {"24-bit", ColourDepth::direct}};
  std::vector<std::vector<Bytes>> byDepth;
  for (const auto& depth : depths) byDepth.push_back(besideCurses(session, depth.second));
  std::printf("\nbytes by kind of frame, the program's / ncurses' (ratio)\n%-17s", "");
  for (const auto& depth : depths) std::printf(" %26s", depth.first);
  std::printf("\n");
  for (std::size_t k = 0; k <= std::size(kKinds); ++k) {
    std::printf("%-17s", k < std::size(kKinds) ? kKinds[k].name : "full redraws");
    for (const std::vector<Bytes>& kinds : byDepth) {
      std::printf(" %9zu / %8zu (%4.2f)", kinds[k].ours, kinds[k].curses,
                  static_cast<double>(kinds[k].ours) / static_cast<double>(kinds[k].curses));
    }
    std::printf("\n");
  }
}

void report(const char* name, const std::vector<Frame>& frames, ColourDepth depth) {
  TerminalKind kind{depth, true, false, true};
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

  Session colourSession = sessionFrames(3);
  const std::vector<Frame>& colour = colourSession.frames;
  std::vector<Frame> mono = sessionFrames(7).frames;
  std::printf("nooselet session on the headless PC through the terminal's renderer (UTF-8)\n");
  report("24-bit", colour, ColourDepth::direct);
  report("256", colour, ColourDepth::xterm256);
  report("16", colour, ColourDepth::ansi16);
  report("monochrome", mono, ColourDepth::none);
  compare(colourSession);
  std::filesystem::remove_all(directory);
}
