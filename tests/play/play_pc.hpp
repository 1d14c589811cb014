#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kids/edition.hpp"
#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/state.hpp"
#include "kit/style.hpp"
#include "party/edition.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "platform/types/cp437.hpp"
#include "play/play_style.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/golden.hpp"

namespace playtest {

struct Edition {
  const char* name;
  const play::PlayStyle* style;
  const kit::KitStyle* kit;
};
inline const Edition kParty{"party", &party::kEdition.play, &party::kEdition.kit};
inline const Edition kKids{"kids", &kids::kEdition.play, &kids::kEdition.kit};

// A frame the program presented, with the virtual time it was presented at.
struct Shot {
  platform::Millis at;
  platform::Frame frame;
};

// The headless PC as an edition's start-up leaves it (colour display, blue background, white),
// keeping every frame presented before a wait so that tests can see the screen during the waits.
struct PlayPc : FreshProgram {
  PlayPc(const Edition& edition, bool soundOn, platform::headless::HeadlessOptions options = {})
      : FreshProgram({play::Edition{*edition.kit, *edition.style}, soundOn}, std::move(options)) {
    pc.onPresent([this](const platform::Frame& frame) { shots.push_back({pc.clock(), frame}); });
    kit::setColour(kit::colour::white);
    platform::setBackground(kit::colour::blue);
    platform::clearScreen();
  }

  std::vector<Shot> shots;
};

// The attribute of a cell written in the colour on the blue background.
inline platform::Attr onBlue(int colour) {
  return platform::withForeground(platform::withBackground(0, kit::colour::blue), colour, false);
}

inline std::string trimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Cells of a presented frame as UTF-8.
inline std::string textOf(const platform::Frame& frame, int column, int row, int length) {
  std::string cp437;
  for (int col = column; col < column + length; ++col) {
    cp437 += static_cast<char>(frame.at(col, row).glyph);
  }
  return platform::utf8FromCp437(cp437);
}

// A row of a presented frame as UTF-8, trailing blanks dropped.
inline std::string rowOf(const platform::Frame& frame, int row) {
  return trimRight(textOf(frame, 1, row, platform::kColumns));
}

// The current screen row, trailing blanks dropped.
inline std::string rowNow(int row) {
  return rowOf(platform::pc.screen, row);
}

// A row as UTF-8 with the given texts at their columns, trailing blanks dropped.
inline std::string line(std::initializer_list<std::pair<int, std::string>> texts) {
  std::vector<std::string> cells(platform::kColumns, " ");
  for (const auto& [column, text] : texts) {
    int col = column - 1;
    for (std::size_t i = 0; i < text.size(); ++col) {
      std::size_t n = 1;
      auto lead = static_cast<unsigned char>(text[i]);
      if (lead >= 0xF0)
        n = 4;
      else if (lead >= 0xE0)
        n = 3;
      else if (lead >= 0xC0)
        n = 2;
      cells[col] = text.substr(i, n);
      i += n;
    }
  }
  std::string out;
  for (const auto& cell : cells) out += cell;
  return trimRight(out);
}

}  // namespace playtest
