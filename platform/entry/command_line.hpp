#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a program says of itself on the command line.
struct ProgramInfo {
  std::string_view name;     // the command, as in "nooselet 1.0.0"
  std::string_view help;     // --help's usage line and description, ending in a line end
  std::string_view operand;  // the argument it takes besides the options; empty: none at all
};

// What a command line asks, read GNU style: --help and --version anywhere, "--" ends the
// options, any other argument beginning with '-' (but not "-" alone) is refused, and so is any
// argument at all for a program that takes none. The first option that decides, decides.
struct Request {
  enum class Kind { run, help, version, refused };
  Kind kind = Kind::run;
  std::string refusal;          // refused: why, without the program's name
  std::vector<char*> operands;  // run: the arguments that are not options, in order
};

// The request of the arguments (without the program's name). Pure: writes nothing.
Request readRequest(std::span<char* const> args, const ProgramInfo& info);

// The answers to --help (the options and every setting) and --version, each ending in a line end.
std::string helpText(const ProgramInfo& info);
std::string versionText(const ProgramInfo& info);

// Answers the command line without touching the terminal: --help and --version on standard
// output, a refusal on standard error, and returns the exit code (0 for an answer, 1 when it
// could not be written, 2 for a refusal). Otherwise returns nothing and leaves argc and argv
// holding the program's name and its operands alone, null-terminated. Never blocks beyond the
// writes to the standard streams.
std::optional<int> takeCommandLine(int& argc, char** argv, const ProgramInfo& info);

}  // namespace platform
