#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What an option of a program's own answers: the text for standard output and the exit code.
struct Answer {
  std::string text;
  int exitCode = 0;
};

// An option of a program's own, given with one argument ("--name ARG" or "--name=ARG"), that
// answers in place of a run, as --help does.
struct OwnOption {
  std::string_view name;      // with its dashes: "--check-list"
  std::string_view argument;  // as --help names it: "FILE"
  std::string_view help;      // --help's text for it; a line end starts a line under the first
  Answer (*answer)(std::string_view argument);
};

// What a program says of itself on the command line.
struct ProgramInfo {
  std::string_view name;     // the command, as in "nooselet 1.0.0"
  std::string_view help;     // --help's usage line and description, ending in a line end
  std::string_view operand;  // the argument it takes besides the options; empty: none at all
  std::span<const OwnOption> options = {};
};

// What a command line asks, read GNU style: --help and --version anywhere, "--" ends the
// options, any other argument beginning with '-' (but not "-" alone) is refused, and so is any
// argument at all for a program that takes none. The first option that decides, decides.
struct Request {
  enum class Kind { run, help, version, own, refused };
  Kind kind = Kind::run;
  std::string refusal;                // refused: why, without the program's name
  std::vector<char*> operands;        // run: the arguments that are not options, in order
  const OwnOption* option = nullptr;  // own: the option, and its argument
  std::string argument = {};
};

// The request of the arguments (without the program's name). Pure: writes nothing.
Request readRequest(std::span<char* const> args, const ProgramInfo& info);

// The answers to --help (the options and every setting) and --version, each ending in a line end.
std::string helpText(const ProgramInfo& info);
std::string versionText(const ProgramInfo& info);

// Answers the command line without touching the terminal: --help, --version and an option of the
// program's own on standard output, a refusal on standard error, and returns the exit code (0
// for an answer, or the own option's, 1 when it could not be written, 2 for a refusal). Otherwise
// returns nothing and leaves argc and argv holding the program's name and its operands alone,
// null-terminated. Never blocks beyond the writes to the standard streams.
std::optional<int> takeCommandLine(int& argc, char** argv, const ProgramInfo& info);

}  // namespace platform
