#pragma once
#include "platform/entry/command_line.hpp"

namespace party {

// What the program says of itself on the command line.
extern const platform::ProgramInfo kUsage;

}  // namespace party
