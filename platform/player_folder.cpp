#include "platform/player_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kGamesFolder = "/gallows";

bool absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

bool isDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string playerFolder(const EnvironmentLookup& lookup) {
  if (const char* data = lookup("XDG_DATA_HOME"); absolute(data)) {
    return std::string(data) + std::string(kGamesFolder);
  }
  if (const char* home = lookup("HOME"); absolute(home)) {
    return std::string(home) + "/.local/share" + std::string(kGamesFolder);
  }
  return {};
}

bool makePlayerFolder(const std::string& folder) {
  // Each parent in turn from the root; one that is there already is left as it is.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string parent = folder.substr(0, slash);
    if (mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return isDirectory(folder);
}

}  // namespace platform
