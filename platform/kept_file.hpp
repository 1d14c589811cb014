#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/dos_file.hpp"
#include "platform/types/file_state.hpp"

namespace platform {

// A file that must not be lost: the score file. Every program keeping it reads and replaces it
// under one advisory lock, so two programs saving at once keep both changes; it is replaced
// atomically, so no ending of a program leaves it torn or leaves a temporary file beside it
// (one left by a killed program goes at the next save); and a file that exists but cannot be
// read is never replaced by one that a program made up.
class KeptFile {
 public:
  // Finds name in the current directory as DosTextReader does, follows symbolic links to the
  // file they name, and takes the lock, waiting a few seconds at most for another program to
  // give it up. Only links the player made are followed; behind any other the file can be
  // neither read nor replaced.
  explicit KeptFile(std::string_view name);
  ~KeptFile();  // gives the lock back
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  // Opens the file for reading: missing only when there is no such file; unreadable when it
  // exists but cannot be read, or the lock could not be had.
  FileState open(DosTextReader& reader) const;

  // Replaces the file with the CP437 lines, written as UTF-8 each ending CR LF: to a temporary
  // file beside it, synced, and renamed over it; a regular file keeps its mode. False, with the
  // file as it was, when it is read-only or not a regular file, when the lock could not be had,
  // when the writing failed, or when a link not the player's own stands on the way.
  bool replace(std::span<const std::string> lines);

 private:
  std::string target_;  // the file itself, links followed; empty when that cannot be told
  int lockFd_ = -1;     // the lock on the target's directory; -1 when none could be taken
  bool busy_ = false;   // another program held the lock past all patience
};

}  // namespace platform
