#include "kids/kids_main.hpp"
#include "platform/run.hpp"

int main(int argc, char** argv) {
  return platform::runProgram(argc, argv, kids::kidsMain);
}
