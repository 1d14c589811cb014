/*
 * Checks readRequest, helpText and versionText against two program descriptions: one taking a LIST
 * operand and one own option, the other taking neither. Each table row pairs arguments with the
 * Request expected from them: its kind, the operands kept for a run or the option and argument for
 * an own option, and the refusal message. Help and version text are checked by the lines they must
 * hold and by their width.
 */
#include "platform/entry/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.hpp"

namespace platform {
namespace {

Answer echo(std::string_view argument) {
  return {std::string(argument), 3};
}
// The help text holds a newline; the help test expects each of its lines indented under the
// option.
const OwnOption kOwn[] = {{"--try", "FILE", "try FILE\nand say so", echo}};
const ProgramInfo kWithList{"lister", "Usage: lister [OPTION]... [LIST]\n", "LIST", kOwn};
// An empty operand name means operands are refused as extra.
const ProgramInfo kWithout{"plain", "Usage: plain [OPTION]\n", ""};

using Kind = Request::Kind;

struct Case {
  const ProgramInfo* program;
  std::vector<std::string> args;
  Kind kind;
  std::vector<std::string> operands;  // run; own: the option and its argument
  std::string refusal;                // refused
};

// As these rows show, --help and --version win over operands wherever they stand and the first of
// them wins; "--" ends the options, so a later "--help" or "--" is an operand; "-" alone is an
// operand; an unknown option is refused even before --help, and none is abbreviated; a short
// option reports its first character, a multi-byte character whole; an escape byte is shown as
// '?'; an own option takes the next argument or what follows '=', even one that looks like an
// option, and stops the reading, though a --help before it still wins.
const Case kCases[] = {
    {&kWithList, {}, Kind::run, {}, ""},
    {&kWithList, {"words.txt"}, Kind::run, {"words.txt"}, ""},
    {&kWithList, {"a", "b"}, Kind::run, {"a", "b"}, ""},
    {&kWithList, {"--help"}, Kind::help, {}, ""},
    {&kWithList, {"words.txt", "--help"}, Kind::help, {}, ""},
    {&kWithList, {"--version", "words.txt"}, Kind::version, {}, ""},
    {&kWithList, {"--version", "--help"}, Kind::version, {}, ""},
    {&kWithList, {"--", "-x"}, Kind::run, {"-x"}, ""},
    {&kWithList, {"--", "--help"}, Kind::run, {"--help"}, ""},
    {&kWithList, {"--", "--"}, Kind::run, {"--"}, ""},
    {&kWithList, {"-"}, Kind::run, {"-"}, ""},
    {&kWithList, {"--bogus"}, Kind::refused, {}, "unrecognized option '--bogus'"},
    {&kWithList, {"--bogus", "--help"}, Kind::refused, {}, "unrecognized option '--bogus'"},
    {&kWithList, {"--help=x"}, Kind::refused, {}, "unrecognized option '--help=x'"},
    {&kWithList, {"--hel"}, Kind::refused, {}, "unrecognized option '--hel'"},
    {&kWithList, {"-x"}, Kind::refused, {}, "invalid option -- 'x'"},
    {&kWithList, {"-xyz"}, Kind::refused, {}, "invalid option -- 'x'"},
    {&kWithList, {"-h"}, Kind::refused, {}, "invalid option -- 'h'"},
    {&kWithList, {"-\xc3\xa9t\xc3\xa9"}, Kind::refused, {}, "invalid option -- '\xc3\xa9'"},
    {&kWithList, {"--\x1b[2J"}, Kind::refused, {}, "unrecognized option '--?[2J'"},
    {&kWithList, {"words.txt", "-x"}, Kind::refused, {}, "invalid option -- 'x'"},
    {&kWithList, {"--try", "a b"}, Kind::own, {"--try", "a b"}, ""},
    {&kWithList, {"words.txt", "--try=", "--help"}, Kind::own, {"--try", ""}, ""},
    {&kWithList, {"--try", "--help"}, Kind::own, {"--try", "--help"}, ""},
    {&kWithList, {"--help", "--try", "x"}, Kind::help, {}, ""},
    {&kWithList, {"--try"}, Kind::refused, {}, "option '--try' requires an argument"},
    {&kWithList, {"--tryx"}, Kind::refused, {}, "unrecognized option '--tryx'"},
    {&kWithList, {"--", "--try", "x"}, Kind::run, {"--try", "x"}, ""},
    {&kWithout, {"--try", "x"}, Kind::refused, {}, "unrecognized option '--try'"},
    {&kWithout, {}, Kind::run, {}, ""},
    {&kWithout, {"--help"}, Kind::help, {}, ""},
    {&kWithout, {"extra", "--version"}, Kind::version, {}, ""},
    {&kWithout, {"--"}, Kind::run, {}, ""},
    {&kWithout, {"extra"}, Kind::refused, {}, "extra operand 'extra'"},
    {&kWithout, {"one", "two"}, Kind::refused, {}, "extra operand 'one'"},
    {&kWithout, {"-"}, Kind::refused, {}, "extra operand '-'"},
    {&kWithout, {"--", "-x"}, Kind::refused, {}, "extra operand '-x'"},
    {&kWithout, {"extra", "--bogus"}, Kind::refused, {}, "unrecognized option '--bogus'"},
};

TEST(CommandLine, ReadsItGnuStyle) {
  for (const Case& c : kCases) {
    // The trace line shows the program name followed by each argument, so a failure names its
    // case.
    std::string shown = c.program->name.data();
    for (const std::string& arg : c.args) shown += " " + arg;
    SCOPED_TRACE(shown);
    std::vector<std::string> strings = c.args;
    std::vector<char*> args;
    // readRequest takes char pointers, so they point into strings, which outlives the call and is
    // not resized after.
    for (std::string& arg : strings) args.push_back(arg.data());
    Request r = readRequest(args, *c.program);
    EXPECT_EQ(r.kind, c.kind);
    std::vector<std::string> operands(r.operands.begin(), r.operands.end());
    // For an own option the option's name and argument are compared in place of the operands.
    if (r.kind == Kind::own) operands = {std::string(r.option->name), r.argument};
    EXPECT_EQ(operands, c.operands);
    EXPECT_EQ(r.refusal, c.refusal);
  }
}

// getline leaves no empty piece after a final newline, so a trailing newline adds no line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// --help names every setting with its help line, in 79 columns, and "--" only where an
// argument may follow it.
TEST(CommandLine, HelpListsTheOptionsAndEverySetting) {
  for (const ProgramInfo* program : {&kWithList, &kWithout}) {
    SCOPED_TRACE(program->name);
    const std::string help = helpText(*program);
    EXPECT_TRUE(help.starts_with(program->help)) << help;
    for (const std::string& line : linesOf(help)) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_NE(help.find("\n      --help     display this help and exit\n"), std::string::npos);
    EXPECT_NE(help.find("\n      --version  output version information and exit\n"),
              std::string::npos);
    // "--" is listed only for a program that takes an operand.
    EXPECT_EQ(help.find("\n      --   ") != std::string::npos, !program->operand.empty());
    EXPECT_EQ(help.find("\n      --try=FILE\n                 try FILE\n"
                        "                 and say so\n") != std::string::npos,
              !program->options.empty());
    for (const Setting& setting : kSettings) {
      std::size_t at = help.find("\n  " + std::string(setting.name) + " ");
      // A setting's name is followed by a space and its help on the same line, or by a newline
      // when the help goes on the next; the help is searched from the name's position.
      at = at == std::string::npos ? help.find("\n  " + std::string(setting.name) + "\n") : at;
      ASSERT_NE(at, std::string::npos) << setting.name;
      EXPECT_NE(help.find(std::string(setting.help) + "\n", at), std::string::npos) << setting.name;
    }
    // The help ends with the manual-page reference line.
    EXPECT_TRUE(help.ends_with("See " + std::string(program->name) + "(6).\n"));
  }
}

TEST(CommandLine, VersionInTheGnuForm) {
  std::vector<std::string> lines = linesOf(versionText(kWithList));
  ASSERT_FALSE(lines.empty());
  // Only the program name and a space are checked on the first line; every later line must match
  // exactly.
  EXPECT_TRUE(lines.front().starts_with("lister ")) << lines.front();
  lines.erase(lines.begin());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Copyright (c) 2026 The Nooselet and Gallowsfest developers",
                       "License MIT: <https://opensource.org/licenses/MIT>.",
                       "This is free software: you are free to change and redistribute it.",
                       "There is NO WARRANTY, to the extent permitted by law.",
                   }));
}

}  // namespace
}  // namespace platform
