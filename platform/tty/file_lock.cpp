/*
 * Takes an exclusive advisory flock on the directory, opened read-only, retrying without blocking
 * every few milliseconds until a deadline; the returned descriptor is the lock itself, and closing
 * it gives the lock back.
 */
#include "platform/tty/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace platform::tty {

namespace {

constexpr auto kLockPatience = std::chrono::seconds(3);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

}  // namespace

int lockDirectory(const std::string& directory, bool& busy) {
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // EINTR counts as still held, so an interrupted try is retried; any other error fails at once
    // with busy false.
    bool held = errno == EWOULDBLOCK || errno == EINTR;
    busy = held && std::chrono::steady_clock::now() >= deadline;
    if (!held || busy) {
      close(fd);
      return -1;
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  return fd;
}

void unlockDirectory(int lock) {
  close(lock);
}

}  // namespace platform::tty
