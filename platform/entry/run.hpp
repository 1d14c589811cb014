#pragma once

namespace platform {

// The program entry: opens the terminal and the speaker as the environment says, runs the
// program's main procedure, and gives the terminal back however it ends. Returns the exit code.
int runProgram(int argc, char** argv, void (*programMain)());

}  // namespace platform
