#include "platform/file_lock.hpp"
#include "platform/web/page_bridge.hpp"

namespace platform {

// In a web page the files live in the browser's storage, shared by the page's other tabs: the
// lock is the page's, which also loads what the other tabs saved before the file is read.
int lockDirectory(const std::string&, bool&) {
  gallows_lock_files();
  return 0;
}

// The page saves the files and then gives the lock back; the program need not wait for that.
void unlockDirectory(int) {
  gallows_unlock_files();
}

}  // namespace platform
