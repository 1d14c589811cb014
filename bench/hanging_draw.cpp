// How long the hanging sequence takes to draw, without its waits. On the headless PC the waits
// cost nothing, so what is left is the drawing between two waits, which must stay far below the
// shortest wait of the sequence (7 ms in the fall, 35 ms in the swing). The max is the machine's
// scheduling as much as the drawing; the median and the 99.9th percentile are the drawing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "kids/edition.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "party/edition.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "play/board.hpp"
#include "play/hanging.hpp"
#include "play/play_style.hpp"
#include "play/stages.hpp"
#include "tests/support/kit_setup.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 20000;

// The headless PC that also measures the drawing between two presents (one before every wait).
struct TimedPc {
  TimedPc() {
    pc.onPresent([this](const platform::Frame&) {
      ++presents;
      if (!recordGaps) return;
      gapsUs.push_back(
          std::chrono::duration<double, std::micro>(Clock::now() - lastPresent).count());
      lastPresent = Clock::now();
    });
  }

  platform::headless::HeadlessPc pc;
  Clock::time_point lastPresent = Clock::now();
  bool recordGaps = false;
  std::vector<double> gapsUs;  // the drawing before each present
  int presents = 0;
};

void setUp(const kit::KitStyle& kit, bool soundOn) {
  startKit(kit, soundOn);
  kit::setColour(kit::colour::white);
  platform::setBackground(kit::colour::blue);
  platform::clearScreen();
  play::drawBoard(9);
  for (int n = 1; n <= play::kStages; ++n) play::drawStage(n);
}

void measure(const char* name, const play::PlayStyle& style, const kit::KitStyle& kit) {
  for (bool soundOn : {true, false}) {
    TimedPc timed;
    setUp(kit, soundOn);
    const platform::Frame board = platform::pc.screen;

    platform::Millis start = timed.pc.clock();
    play::drawHanging("GALLOWSES", "A PLAYER", style);
    double nominal = timed.pc.clock() - start;
    int waits = timed.presents;

    timed.gapsUs.clear();
    timed.gapsUs.reserve(static_cast<std::size_t>(waits) * kRuns);
    std::clock_t cpuStart = std::clock();
    for (int run = 0; run < kRuns; ++run) {
      platform::pc.screen = board;
      timed.pc.clearTones();
      timed.lastPresent = Clock::now();
      play::drawHanging("GALLOWSES", "A PLAYER", style);
    }
    double cpuUs = 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / kRuns;
    timed.recordGaps = true;
    for (int run = 0; run < kRuns; ++run) {
      platform::pc.screen = board;
      timed.pc.clearTones();
      timed.lastPresent = Clock::now();
      play::drawHanging("GALLOWSES", "A PLAYER", style);
    }
    std::vector<double>& gaps = timed.gapsUs;
    std::sort(gaps.begin(), gaps.end());
    auto at = [&](double share) {
      return gaps[static_cast<std::size_t>(share * static_cast<double>(gaps.size() - 1))];
    };
    std::printf(
        "%-6s sound %-3s  nominal %5.0f ms, %3d waits, CPU %5.2f us/run; drawing between "
        "waits: median %.2f us, 99.9%% %.2f us, max %.0f us\n",
        name, soundOn ? "on" : "off", nominal, waits, cpuUs, at(0.5), at(0.999), gaps.back());
  }
}

}  // namespace

int main() {
  std::printf("drawHanging on the headless PC, %d runs per line\n", kRuns);
  measure("party", party::kEdition.play, party::kEdition.kit);
  measure("kids", kids::kEdition.play, kids::kEdition.kit);
}
