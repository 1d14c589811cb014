#pragma once
#include <optional>
#include <string_view>

namespace platform {

// What a program says about itself when asked on the command line.
struct ProgramInfo {
  std::string_view name;  // the command, as in "nooselet 1.0.0"
  std::string_view help;  // what --help says of the program, ending in a line end
};

// Called by main before runProgram: when the only argument is --help or --version, prints the
// answer to standard output (--help: the program's text, then the settings every program takes), without touching the terminal, and returns the exit code (0, or 1
// when the text could not be written). Nothing otherwise: the program runs, and any other
// argument keeps its meaning.
std::optional<int> answerInfoRequest(int argc, char** argv, const ProgramInfo& info);

}  // namespace platform
