#pragma once
#include <string>

namespace platform {

// Thrown to end the program with an exit code; the program entry catches it, so the terminal is
// always given back.
struct ProgramEnd {
  int exitCode;
  std::string failure;  // what went wrong, in a line, when a failure ends the program (exit 1)
};

}  // namespace platform
