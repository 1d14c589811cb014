#pragma once
#include <utility>

#include "kit/style.hpp"
#include "platform/headless/headless_pc.hpp"
#include "tests/support/kit_setup.hpp"

// How a program's start-up leaves the kit.
struct KitStart {
  const kit::KitStyle& style;
  bool soundOn = true;
  bool colour = true;  // false: a monochrome display, or colour turned off
};

// Everything of a program a test begins from, besides the PC: the kit as the program's start-up
// leaves it and each of the program's records (kids::records, party::records, ...) as a run
// begins with them, by assignment.
template <typename... Records>
void resetProgram(const KitStart& kit, Records&... records) {
  startKit(kit.style, kit.soundOn, kit.colour);
  ((records = Records{}), ...);
}

// A fresh headless PC, installed as the PC, with the program reset on it.
struct FreshProgram {
  template <typename... Records>
  FreshProgram(const KitStart& kit, platform::headless::HeadlessOptions options,
               Records&... records)
      : pc(std::move(options)) {
    resetProgram(kit, records...);
  }
  platform::headless::HeadlessPc pc;
};
