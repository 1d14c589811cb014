#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "kids/usage.hpp"
#include "platform/run.hpp"

int main(int argc, char** argv) {
  play::chooseEdition(kids::kEdition);
  if (auto answered = platform::answerInfoRequest(argc, argv, kids::kUsage)) return *answered;
  return platform::runProgram(argc, argv, kids::kidsMain);
}
