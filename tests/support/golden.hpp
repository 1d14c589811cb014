#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_pc.hpp"
#include "platform/types/cp437.hpp"
#include "platform/types/frame.hpp"
#include "tests/support/colour_layer.hpp"

// Compares a whole screen with tests/screens/NAME.txt: its 25 rows of text as UTF-8, then its
// colour layer (colour_layer.hpp). GALLOWS_UPDATE_SCREENS=1 rewrites the files from the screens
// instead, for reviewing a deliberate change in the diff:
//   GALLOWS_UPDATE_SCREENS=1 ctest --test-dir build && git diff tests/screens
namespace golden {

// The file of a screen whose text is 25 lines of UTF-8, each ending "\n".
inline std::string screenFile(const std::string& text, const AttrAt& attrAt) {
  return text + colourLayer(attrAt);
}

inline std::string screenFile(const platform::Frame& frame) {
  std::string text;
  for (int row = 1; row <= platform::kRows; ++row) {
    std::string cp437;
    for (int column = 1; column <= platform::kColumns; ++column) {
      cp437 += static_cast<char>(frame.at(column, row).glyph);
    }
    text += platform::utf8FromCp437(cp437) + "\n";
  }
  return screenFile(text, [&](int column, int row) { return frame.at(column, row).attr; });
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Names a line of the file by its layer.
inline std::string lineName(std::size_t index) {
  constexpr std::size_t rows = platform::kRows;
  if (index < rows) return "text row " + std::to_string(index + 1);
  if (index == rows) return "colour heading";
  if (index <= 2 * rows) return "colour row " + std::to_string(index - rows);
  if (index == 2 * rows + 1) return "key heading";
  return "key line " + std::to_string(index - 2 * rows - 1);
}

// The lines that differ, each named by its layer: empty when there are none.
inline std::string differences(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = lines(expected);
  const std::vector<std::string> got = lines(actual);
  std::string out;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? "|" + want[i] + "|" : "(none)";
    const std::string g = i < got.size() ? "|" + got[i] + "|" : "(none)";
    if (w != g) out += lineName(i) + "\n  expected " + w + "\n  actual   " + g + "\n";
  }
  return out;
}

// Compares a screen's file with tests/screens/NAME.txt, or rewrites it (see above).
inline void expectScreenFile(const std::string& name, const std::string& actual) {
  const std::string path = std::string(GALLOWS_SCREENS_DIR) + "/" + name + ".txt";
  if (const char* update = std::getenv("GALLOWS_UPDATE_SCREENS"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden screen " << path << "; the screen is:\n" << actual;
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return;
  const std::string diff = differences(expected.str(), actual);
  ADD_FAILURE() << "screen differs from " << path << "\n"
                << (diff.empty() ? "in its line ends\n" : diff);
}

}  // namespace golden

inline void expectScreen(const platform::Frame& frame, const std::string& name) {
  golden::expectScreenFile(name, golden::screenFile(frame));
}

inline void expectScreen(const platform::headless::HeadlessPc& pc, const std::string& name) {
  golden::expectScreenFile(name, golden::screenFile(pc.screenText(), [&](int column, int row) {
                             return pc.attrAt(column, row);
                           }));
}
