/*
 * Selects the edition, lets the command line end the run with its own exit code, and otherwise
 * runs kidsMain.
 */
#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "kids/usage.hpp"
#include "platform/entry/run.hpp"

int main(int argc, char** argv) {
  play::chooseEdition(kids::kEdition);
  if (auto ended = platform::takeCommandLine(argc, argv, kids::kUsage)) return *ended;
  return platform::runProgram(argc, argv, kids::kidsMain);
}
