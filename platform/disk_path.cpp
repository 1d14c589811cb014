/*
 * Finds names the way DOS programs spell them. findOnDisk walks a name one slash-separated part at
 * a time, asking entryNamed for each part's spelling in the directory found so far. Once a part is
 * missing or unreadable, it joins the rest as given. ownLinksFollowed resolves symbolic links one
 * hop at a time and refuses any link owned by another user.
 */
#include "platform/disk_path.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <optional>

namespace platform {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows, so a loop of links ends

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  // A bare name lies in the current directory, given as empty; "a/b" gives "a", "/b" gives "/".
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The entry of directory spelled as part, else the one matching it ignoring case; when several
// match, the lowest in byte order, so the choice does not depend on the directory's order.
// Empty when there is none; nothing when the directory cannot be searched.
std::optional<std::string> entryNamed(std::string_view directory, std::string_view part) {
  struct stat info {};
  if (lstat(joinedPath(directory, part).c_str(), &info) == 0) return std::string(part);
  // ENOTDIR means a part on the way is a file, so the entry is missing. Any other error, such as
  // EACCES, means the directory cannot be searched.
  if (errno != ENOENT) return errno == ENOTDIR ? std::optional<std::string>("") : std::nullopt;
  DIR* dir = opendir(directory.empty() ? "." : std::string(directory).c_str());
  if (dir == nullptr) {
    return errno == ENOENT || errno == ENOTDIR ? std::optional<std::string>("") : std::nullopt;
  }
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    std::string_view entryName = entry->d_name;
    // Given FILE and file, FILE is kept, as 'F' sorts below 'f'.
    if (equalIgnoringCase(entryName, part) && (found.empty() || entryName < found)) {
      found = entryName;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string joinedPath(std::string_view directory, std::string_view part) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += part;
  return path;
}

DiskPath findOnDisk(std::string_view directory, std::string_view name) {
  DiskPath found{name.starts_with('/') ? "/" : std::string(directory), FileState::opened};
  if (name.empty()) found.state = FileState::missing;
  while (!name.empty()) {
    std::size_t slash = name.find('/');
    std::string_view part = name.substr(0, slash);
    name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    if (part.empty()) continue;
    std::string onDisk(part);
    // Once the state is no longer opened, later parts are joined as written, as are . and .. at
    // any point.
    if (found.state == FileState::opened && part != "." && part != "..") {
      std::optional<std::string> entry = entryNamed(found.path, part);
      if (!entry) {
        found.state = FileState::unreadable;
      } else if (entry->empty()) {
        found.state = FileState::missing;
      } else {
        onDisk = *entry;
      }
    }
    found.path = joinedPath(found.path, onDisk);
  }
  return found;
}

std::optional<std::string> ownLinksFollowed(std::string path) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (info.st_uid != geteuid()) return std::nullopt;
    std::array<char, PATH_MAX> link{};
    ssize_t length = readlink(path.c_str(), link.data(), link.size());
    // A target that fills the whole buffer may have been cut short, so it is refused.
    if (length <= 0 || static_cast<std::size_t>(length) == link.size()) return std::nullopt;
    std::string_view to(link.data(), static_cast<std::size_t>(length));
    // A relative target is joined to the link's own directory: link d/x to y gives d/y.
    path = to.starts_with('/') ? std::string(to) : joinedPath(directoryOf(path), to);
  }
  return std::nullopt;
}

}  // namespace platform
