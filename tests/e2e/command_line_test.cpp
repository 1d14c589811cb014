/*
 * Runs each built program as a shell command with no terminal and captures its standard output,
 * standard error and exit status. A table of cases pairs a program name and its arguments with one
 * of four outcomes, and the test loop skips any case whose program was not built. Further tests
 * check the --help text against the settings table, the --check-list report on files written into
 * a temporary directory, and the failure when standard output is /dev/full.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.hpp"
#include "programs.hpp"

// The command line, read before the terminal is taken: --help and --version answered on
// standard output, options that are not known refused on standard error, both without a
// terminal; what remains runs the program, which here refuses the missing terminal.
namespace {

// name is the word the program prints before its messages, so the expected texts are built from
// it; path is the executable that run starts.
struct Program {
  std::string name;
  std::string path;
};

// nooselet is always tested; gallowsfest is added only when the build defines
// GALLOWS_BUILT_GALLOWSFEST, and otherwise its cases are skipped.
std::vector<Program> programs() {
  std::vector<Program> all{{"nooselet", e2e::nooseletPath()}};
#ifdef GALLOWS_BUILT_GALLOWSFEST
  all.push_back({"gallowsfest", e2e::gallowsfestPath()});
#endif
  return all;
}

// exitCode stays -1 when the stderr file or the pipe cannot be made, or when the program does not
// exit normally, for example when a signal ends it.
struct Answer {
  std::string out;
  std::string err;
  int exitCode = -1;
};

// Runs the program with standard input from /dev/null and the given redirection of its output.
Answer run(const std::string& path, const std::string& args, const std::string& output = "") {
  // mkstemp replaces the six X's in place, so the array must be writable, and afterwards it holds
  // the real name.
  char errPath[] = "/tmp/gallows-stderr-XXXXXX";
  const int errFile = mkstemp(errPath);
  Answer answer;
  if (errFile < 0) return answer;
  // Only the name is kept: the shell reopens the file through the 2> redirection, because popen
  // captures standard output alone.
  close(errFile);
  // The path is quoted, but args is spliced in raw, so the shell splits it into words and callers
  // must quote their own paths. output comes last so that a redirection such as >/dev/full
  // replaces the pipe.
  const std::string command =
      "'" + path + "' " + args + " </dev/null 2>'" + errPath + "' " + output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe != nullptr) {
    char buffer[4096];
    // fread returns 0 only at the end of the stream, so all output is read before pclose waits for
    // the child.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      answer.out.append(buffer, n);
    int status = pclose(pipe);
    answer.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Standard error is read only after pclose, when the child has exited and the file is complete.
  std::ifstream err(errPath);
  answer.err.assign(std::istreambuf_iterator<char>(err), {});
  unlink(errPath);
  return answer;
}

// The exact --version text. For "nooselet", the first line is "nooselet ", then GALLOWS_VERSION
// from the build.
std::string version(const std::string& name) {
  return name + " " + GALLOWS_VERSION +
         "\n"
         "Copyright (c) 2026 The Nooselet and Gallowsfest developers\n"
         "License MIT: <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// For example, refusal("nooselet", "invalid option -- 'x'") gives "nooselet: invalid option --
// 'x'\nTry 'nooselet --help' for more information.\n".
std::string refusal(const std::string& name, const std::string& why) {
  return name + ": " + why + "\nTry '" + name + " --help' for more information.\n";
}

// help and version exit 0 with text on standard output; refused exits 2 with text on standard
// error only; runs exits 1 once past the options.
enum class Outcome { help, version, refused, runs };

struct Case {
  const char* program;
  const char* args;
  Outcome outcome;
  const char* why;  // refused: the first line after the program's name
};

// Order matters: a bad option before --help is refused, while --version before --help answers the
// version. After --, words are operands: nooselet runs with them, and gallowsfest, which takes
// none, refuses the first as an extra operand.
const Case kCases[] = {
    {"nooselet", "--help", Outcome::help, ""},
    {"nooselet", "MYLIST --help", Outcome::help, ""},
    {"nooselet", "--version", Outcome::version, ""},
    {"nooselet", "MYLIST --version --help", Outcome::version, ""},
    {"nooselet", "--bogus", Outcome::refused, "unrecognized option '--bogus'"},
    {"nooselet", "MYLIST --bogus --help", Outcome::refused, "unrecognized option '--bogus'"},
    {"nooselet", "-x", Outcome::refused, "invalid option -- 'x'"},
    {"nooselet", "-- -x", Outcome::runs, ""},
    {"nooselet", "-- --help", Outcome::runs, ""},
    {"nooselet", "-", Outcome::runs, ""},
    {"nooselet", "MYLIST OTHER", Outcome::runs, ""},
    {"nooselet", "--check-list", Outcome::refused, "option '--check-list' requires an argument"},
    {"nooselet", "--check-lists=x", Outcome::refused, "unrecognized option '--check-lists=x'"},
    {"gallowsfest", "--help", Outcome::help, ""},
    {"gallowsfest", "extra --version", Outcome::version, ""},
    {"gallowsfest", "--bogus", Outcome::refused, "unrecognized option '--bogus'"},
    {"gallowsfest", "extra", Outcome::refused, "extra operand 'extra'"},
    {"gallowsfest", "one two", Outcome::refused, "extra operand 'one'"},
    {"gallowsfest", "-", Outcome::refused, "extra operand '-'"},
    {"gallowsfest", "-- -x", Outcome::refused, "extra operand '-x'"},
    {"gallowsfest", "--", Outcome::runs, ""},
    {"gallowsfest", "--check-list x", Outcome::refused, "unrecognized option '--check-list'"},
};

TEST(CommandLine, AnsweredRefusedOrRun) {
  for (const Program& p : programs()) {
    for (const Case& c : kCases) {
      if (p.name != c.program) continue;
      SCOPED_TRACE(p.name + " " + c.args);
      Answer a = run(p.path, c.args);
      switch (c.outcome) {
        case Outcome::help:
          EXPECT_EQ(a.exitCode, 0);
          EXPECT_TRUE(a.out.starts_with("Usage: " + p.name + " [OPTION]")) << a.out;
          EXPECT_EQ(a.err, "");
          break;
        case Outcome::version:
          EXPECT_EQ(a.exitCode, 0);
          EXPECT_EQ(a.out, version(p.name));
          EXPECT_EQ(a.err, "");
          break;
        case Outcome::refused:
          EXPECT_EQ(a.exitCode, 2);
          EXPECT_EQ(a.out, "");
          EXPECT_EQ(a.err, refusal(p.name, c.why));
          break;
        case Outcome::runs:
          // Past the command line: the program's own refusal of a missing terminal.
          EXPECT_EQ(a.exitCode, 1) << a.err;
          EXPECT_EQ(a.out, "");
          EXPECT_TRUE(a.err.starts_with(p.name + ": ")) << a.err;
          // Neither word may appear in the error, which confirms it comes from the program itself
          // and not from a refusal of its options.
          EXPECT_EQ(a.err.find("option"), std::string::npos) << a.err;
          EXPECT_EQ(a.err.find("operand"), std::string::npos) << a.err;
          break;
      }
    }
  }
}

TEST(CommandLine, HelpIsAnsweredWithoutATerminal) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    Answer a = run(p.path, "--help");
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_TRUE(a.out.starts_with("Usage: " + p.name)) << a.out;
    EXPECT_NE(a.out.find("See " + p.name + "(6).\n"), std::string::npos) << a.out;
    std::istringstream lines(a.out);
    // getline drops the newline, so each line's text must fit in 79 columns.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    // Each setting's help text must appear whole and end a line; setting.name identifies which one
    // is missing.
    for (const platform::Setting& setting : platform::kSettings)
      EXPECT_NE(a.out.find(std::string(setting.help) + "\n"), std::string::npos) << setting.name;
  }
}

// bytes are written in binary exactly as given, so the CRLF and LF endings and the NUL reach the
// program unchanged.
struct ListCase {
  const char* file;
  std::string bytes;
  int exitCode;
  std::string out;  // % for the file's path
};

// lines(3, "w") gives "w1\r\nw2\r\nw3\r\n", so each line is a distinct word.
std::string lines(int count, const std::string& each) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += each + std::to_string(i) + "\r\n";
  return text;
}

// --check-list tells what the game would play of a file, and whether it would, without a terminal.
TEST(CommandLine, ChecksAWordListAsTheGameReadsIt) {
  // rmdir at the end removes the folder only if it is empty, which holds when every list written
  // into it has been unlinked.
  char folder[] = "/tmp/gallows-lists-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // In mixed.lst, lines that end in LF alone count too: cat, the 20-letter word cut to 16 letters,
  // and dog make three words. nul.lst gives its length as 10 because the embedded NUL would
  // otherwise end the literal.
  const ListCase cases[] = {
      {"good.lst", "zebra\r\nyak\r\n", 0, "% holds 2 words.\n"},
      {"mixed.lst", "cat\r\n\r\n  \r\n123\r\ninternationalization\ndog\n", 0,
       "% holds 3 words.\nlines 2 to 3: blank, skipped\nline 4: no letter A to Z, skipped\n"
       "line 5: longer than 16 characters, only the first 16 are played\n"},
      {"long.lst", lines(503, "w"), 0,
       "% holds 503 words, of which the first 500 are played.\n"
       "lines 501 to 503: past the 500th word, skipped\n"},
      {"none.lst", "\r\n42\r\n", 1,
       "% is not taken: it holds no word (each line must hold one word, spelled with the "
       "letters A to Z).\nline 1: blank, skipped\nline 2: no letter A to Z, skipped\n"},
      {"nul.lst", std::string("cat\r\nd\0g\r\n", 10), 1, "% is not taken: it is not a text file.\n"},
  };
  for (const Program& p : programs()) {
    // Only nooselet takes --check-list; gallowsfest refuses it, as kCases shows.
    if (p.name != "nooselet") continue;
    for (const ListCase& c : cases) {
      SCOPED_TRACE(c.file);
      const std::string path = std::string(folder) + "/" + c.file;
      std::ofstream(path, std::ios::binary) << c.bytes;
      // The path is single-quoted here because run passes args to the shell as they are.
      Answer a = run(p.path, "--check-list '" + path + "'");
      std::string out = c.out;
      // Only the first % is replaced, and each expected text holds exactly one.
      out.replace(out.find('%'), 1, path);
      EXPECT_EQ(a.exitCode, c.exitCode);
      EXPECT_EQ(a.out, out);
      EXPECT_EQ(a.err, "");
      unlink(path.c_str());
    }
    // This uses the --check-list=FILE form with a file that was never written; the refusal still
    // goes to standard output with exit 1.
    Answer missing = run(p.path, std::string("--check-list=") + folder + "/gone.lst");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, std::string(folder) + "/gone.lst is not taken: it cannot be read.\n");
  }
  rmdir(folder);
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenFailsSayingSo) {
  for (const Program& p : programs()) {
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(p.name + " " + option);
      // /dev/full fails every write, so the program must notice that its answer was not written,
      // exit 1 and report it on standard error.
      Answer a = run(p.path, option, ">/dev/full");
      EXPECT_EQ(a.exitCode, 1);
      EXPECT_TRUE(a.err.starts_with(p.name + ": write error: ")) << a.err;
    }
  }
}

}  // namespace
