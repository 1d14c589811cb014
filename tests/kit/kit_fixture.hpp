#pragma once
#include <gtest/gtest.h>

#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"
#include "tests/support/kit_setup.hpp"

// A headless PC with the kit set up for one program, colour on, as after start-up.
struct KitFixture {
  explicit KitFixture(const kit::KitStyle& style, bool soundOn = true, int videoMode = 3)
      : pc(platform::headless::HeadlessOptions{.videoMode = videoMode}) {
    startKit(style, soundOn, videoMode != 7);
  }
  platform::headless::HeadlessPc pc;
};
