#pragma once
#include <gtest/gtest.h>

#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"

// A headless PC with the kit set up for one program, colour on, as after start-up.
struct KitFixture {
  explicit KitFixture(const kit::KitStyle& style, bool soundOn = true, int videoMode = 3)
      : pc(platform::headless::HeadlessOptions{.videoMode = videoMode}) {
    kit::state = kit::KitState{};
    kit::state.style = &style;
    kit::state.colourOn = videoMode != 7;
    kit::state.displayKind = videoMode != 7 ? 'C' : 'M';
    kit::state.soundOn = soundOn;
  }
  platform::headless::HeadlessPc pc;
};
