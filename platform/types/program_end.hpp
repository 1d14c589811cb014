#pragma once

namespace platform {

// Thrown to end the program with an exit code; the program entry catches it, so the terminal is
// always given back.
struct ProgramEnd {
  int exitCode;
};

}  // namespace platform
