#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_pc.hpp"

// Compares a whole screen (25 lines of UTF-8) with tests/screens/NAME.txt. GALLOWS_UPDATE_SCREENS=1
// rewrites the file instead, for reviewing a deliberate change in the diff.
inline void expectScreenText(const std::string& name, const std::string& actual) {
  const std::string path = std::string(GALLOWS_SCREENS_DIR) + "/" + name + ".txt";
  if (const char* update = std::getenv("GALLOWS_UPDATE_SCREENS"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden screen " << path << "; the screen is:\n" << actual;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "screen differs from " << path;
}

inline void expectScreen(const platform::headless::HeadlessPc& pc, const std::string& name) {
  expectScreenText(name, pc.screenText());
}
