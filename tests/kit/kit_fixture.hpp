#pragma once
#include <gtest/gtest.h>

#include "tests/support/fresh_program.hpp"

// A headless PC with the kit set up for one program, as after start-up; video mode 7 is the
// monochrome display.
struct KitFixture : FreshProgram {
  explicit KitFixture(const kit::KitStyle& style, bool soundOn = true, int videoMode = 3)
      : FreshProgram({style, soundOn, videoMode != 7}, {.videoMode = videoMode}) {}
};
