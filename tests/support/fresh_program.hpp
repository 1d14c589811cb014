#pragma once
#include <utility>

#include "kit/style.hpp"
#include "platform/headless/headless_pc.hpp"
#include "play/edition.hpp"
#include "tests/support/kit_setup.hpp"

// How a program's start-up leaves the kit: its style, or its whole edition handed to the kit and
// the play as its main does, the sound, and the display.
struct ProgramStart {
  ProgramStart(const kit::KitStyle& style, bool soundOn = true, bool colour = true)
      : style(style), soundOn(soundOn), colour(colour) {}
  ProgramStart(const play::Edition& edition, bool soundOn = true, bool colour = true)
      : style(edition.kit), edition(&edition), soundOn(soundOn), colour(colour) {}

  const kit::KitStyle& style;
  const play::Edition* edition = nullptr;  // null: the kit alone
  bool soundOn;
  bool colour;  // false: a monochrome display, or colour turned off
};

// Everything of a program a test begins from, besides the PC: the kit (and the play) as the
// program's start-up leaves it and each of the test's own records (a kids::KidsRecords, a
// party::PartyRecords, ...) as a run begins with them, by assignment.
template <typename... Records>
void resetProgram(const ProgramStart& start, Records&... records) {
  if (start.edition) {
    startKit(*start.edition, start.soundOn, start.colour);
  } else {
    startKit(start.style, start.soundOn, start.colour);
  }
  ((records = Records{}), ...);
}

// A fresh headless PC, installed as the PC, with the program reset on it.
struct FreshProgram {
  template <typename... Records>
  FreshProgram(const ProgramStart& start, platform::headless::HeadlessOptions options,
               Records&... records)
      : pc(std::move(options)) {
    resetProgram(start, records...);
  }
  platform::headless::HeadlessPc pc;
};
