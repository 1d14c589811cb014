#pragma once
#include <string>

namespace platform {

// The host's lock on a directory, all a kept file needs of the host.
class DirectoryLock {
 public:
  virtual ~DirectoryLock() = default;

  // Locks a directory, which covers a file that does not exist yet as well as one that is
  // replaced by a new one, so that two programs keeping a file there keep both changes. Blocks a
  // few seconds at most for another program to give it up. -1 when the directory cannot be
  // locked at all; busy when another program held it past all patience.
  virtual int lockDirectory(const std::string& directory, bool& busy) = 0;
  // Gives the lock back; never blocks.
  virtual void unlockDirectory(int lock) = 0;
};

// The lock of the host this build runs on.
DirectoryLock& directoryLock();

}  // namespace platform
