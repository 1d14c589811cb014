#pragma once
#include <cstdlib>

namespace fuzz {

// A broken invariant: abort, so that libFuzzer keeps the input.
inline void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace fuzz
