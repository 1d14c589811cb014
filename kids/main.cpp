#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "platform/run.hpp"

int main(int argc, char** argv) {
  play::chooseEdition(kids::kEdition);
  return platform::runProgram(argc, argv, kids::kidsMain);
}
