#pragma once
#include <fstream>
#include <string>

namespace tests {

// The bytes this process has read from files so far, or -1 where the kernel does not say.
inline long bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

}  // namespace tests
