#pragma once
#include "platform/info_request.hpp"

namespace party {

// The answers to --help and --version.
extern const platform::ProgramInfo kUsage;

}  // namespace party
