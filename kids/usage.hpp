#pragma once
#include "platform/info_request.hpp"

namespace kids {

// The answers to --help and --version.
extern const platform::ProgramInfo kUsage;

}  // namespace kids
