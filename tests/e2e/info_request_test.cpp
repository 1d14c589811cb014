#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// --help and --version, asked without a terminal: answered on standard output before the
// program would refuse a missing terminal.
namespace {

struct Program {
  std::string name;
  std::string path;
};

std::vector<Program> programs() {
  std::vector<Program> all{{"nooselet", NOOSELET}};
#ifdef GALLOWSFEST
  all.push_back({"gallowsfest", GALLOWSFEST});
#endif
  return all;
}

struct Answer {
  std::string out;
  int exitCode = -1;
};

// Runs the program with standard input from /dev/null and the given redirection of its output.
Answer run(const Program& p, const std::string& args, const std::string& output = "") {
  const std::string command = "'" + p.path + "' " + args + " </dev/null 2>/dev/null " + output;
  Answer answer;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return answer;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    answer.out.append(buffer, n);
  int status = pclose(pipe);
  answer.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return answer;
}

TEST(InfoRequest, HelpIsAnsweredWithoutATerminal) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    Answer a = run(p, "--help");
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_TRUE(a.out.starts_with("Usage: " + p.name)) << a.out;
    EXPECT_NE(a.out.find("See " + p.name + "(6).\n"), std::string::npos) << a.out;
    std::istringstream lines(a.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  }
}

TEST(InfoRequest, VersionIsTheProjectVersion) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    Answer a = run(p, "--version");
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, p.name + " " + GALLOWS_VERSION + "\n");
  }
}

// Only a lone --help or --version is a request; with more arguments the program runs, and here
// refuses the missing terminal.
TEST(InfoRequest, OtherArgumentsKeepTheirMeaning) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    for (const char* args : {"--help extra", "--version extra", "extra --help", "-h"}) {
      Answer a = run(p, args);
      EXPECT_EQ(a.exitCode, 1) << args;
      EXPECT_EQ(a.out, "") << args;
    }
  }
}

TEST(InfoRequest, AnAnswerThatCannotBeWrittenFails) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(run(p, "--help", ">/dev/full").exitCode, 1);
    EXPECT_EQ(run(p, "--version", ">/dev/full").exitCode, 1);
  }
}

}  // namespace
