#include "platform/kept_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/directory_lock.hpp"
#include "platform/disk_path.hpp"
#include "platform/end_signals.hpp"
#include "platform/types/cp437.hpp"
#include "platform/write_all.hpp"

namespace platform {

namespace {

// A temporary file is the target's name, this mark, the writer's process id, '-' and the six
// characters mkstemp chose; only such names are ever removed as stale.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kUniqueLength = 6;

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The process that wrote a temporary file, from what follows the target's name and the mark.
std::optional<pid_t> writerOf(std::string_view suffix) {
  std::size_t dash = suffix.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9 ||
      suffix.size() != dash + 1 + kUniqueLength) {
    return std::nullopt;
  }
  pid_t pid = 0;
  for (char c : suffix.substr(0, dash)) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  for (char c : suffix.substr(dash + 1)) {
    bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alphanumeric) return std::nullopt;
  }
  return pid;
}

// Removes the temporary files of target whose writers are gone: killed before they could. Safe
// only under the lock, when no other program is writing one.
void removeStaleTemporaries(const std::string& target) {
  std::string directory = directoryOf(target);
  std::string prefix = baseOf(target) + std::string(kTemporaryMark);
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    std::optional<pid_t> writer = writerOf(name.substr(prefix.size()));
    bool gone = writer && (*writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH));
    if (gone) stale.emplace_back(name);
  }
  closedir(dir);
  for (const std::string& name : stale) {
    std::string path = joinedPath(directory, name);
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
  }
}

mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void syncDirectory(const std::string& directory) {
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The mode the new file takes: the old file's, a new file's for none. Nothing when the old
// file must stay: it is read-only (to its owner's wish even for the superuser), or it is not a
// regular file.
std::optional<mode_t> modeReplacing(const std::string& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0) {
    return errno == ENOENT ? std::optional<mode_t>(newFileMode()) : std::nullopt;
  }
  bool writable = (old.st_mode & 0222) != 0 && access(target.c_str(), W_OK) == 0;
  if (!S_ISREG(old.st_mode) || !writable) return std::nullopt;
  return old.st_mode & 0777;
}

}  // namespace

KeptFile::KeptFile(std::string_view name) {
  DiskPath found = findOnDisk({}, name);
  if (found.state == FileState::unreadable) return;
  std::optional<std::string> followed = ownLinksFollowed(found.path);
  if (!followed) return;
  target_ = *followed;
  if (!target_.empty()) lockFd_ = directoryLock().lockDirectory(directoryOf(target_), busy_);
}

KeptFile::~KeptFile() {
  if (lockFd_ >= 0) directoryLock().unlockDirectory(lockFd_);
}

FileState KeptFile::open(DosTextReader& reader) const {
  if (busy_ || target_.empty()) return FileState::unreadable;
  return reader.open(target_);
}

bool KeptFile::replace(std::span<const std::string> lines) {
  if (busy_ || target_.empty()) return false;
  std::optional<mode_t> mode = modeReplacing(target_);
  if (!mode) return false;
  std::string content;
  for (const std::string& line : lines) content += utf8FromCp437(line) + "\r\n";

  // Held from the temporary file's making to its rename or removal, so that no ending but a
  // kill leaves it behind.
  EndSignalsHeld held;
  removeStaleTemporaries(target_);
  std::string temporary =
      target_ + std::string(kTemporaryMark) + std::to_string(getpid()) + "-XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  bool written = fchmod(fd, *mode) == 0 && writeAll(fd, content) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), target_.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  syncDirectory(directoryOf(target_));
  return true;
}

}  // namespace platform
