#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// Writes all of bytes to the descriptor, at its position, or at offset when there is one (0 or
// more), going on after a signal cuts a write short. Blocks as the descriptor does. False when a
// write failed or took nothing; what came before it stays written. Signal-safe.
bool writeAll(int fd, std::string_view bytes, std::int64_t offset = -1);

}  // namespace platform
