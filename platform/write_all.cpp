/*
 * Loops write or pwrite until the view is drained, moving an explicit offset on by each partial
 * count.
 */
#include "platform/write_all.hpp"

#include <unistd.h>

#include <cerrno>

namespace platform {

bool writeAll(int fd, std::string_view bytes, std::int64_t offset) {
  while (!bytes.empty()) {
    ssize_t n = offset < 0 ? write(fd, bytes.data(), bytes.size())
                           : pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // A zero count fails like an error, since retrying it could loop without end.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    if (offset >= 0) offset += n;
  }
  return true;
}

}  // namespace platform
