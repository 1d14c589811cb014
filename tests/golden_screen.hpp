#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_pc.hpp"

// Compares the whole screen with tests/screens/NAME.txt (25 lines of UTF-8). With
// GALLOWS_UPDATE_SCREENS set, writes the file instead, to be reviewed before it is committed.
inline void expectScreen(const platform::headless::HeadlessPc& pc, const std::string& name) {
  const std::string path = std::string(GALLOWS_SCREENS_DIR) + "/" + name + ".txt";
  const std::string actual = pc.screenText();
  if (std::getenv("GALLOWS_UPDATE_SCREENS") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing golden screen " << path;
  std::stringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "screen differs from " << path;
}
