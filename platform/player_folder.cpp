/*
 * Works out the player's data folder from XDG_DATA_HOME or HOME through a lookup, and makes it and
 * its parents with owner-only access, then checks that a directory stands there.
 */
#include "platform/player_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kGamesFolder = "/gallows";

// Unset, empty or relative values fail here, so a relative XDG_DATA_HOME falls through to HOME.
bool absolute(const std::optional<std::string>& path) {
  return path && path->starts_with('/');
}

}  // namespace

std::string playerFolder(const Lookup& lookup) {
  if (std::optional<std::string> data = lookup("XDG_DATA_HOME"); absolute(data)) {
    return *data + std::string(kGamesFolder);
  }
  if (std::optional<std::string> home = lookup("HOME"); absolute(home)) {
    return *home + "/.local/share" + std::string(kGamesFolder);
  }
  return {};
}

bool makePlayerFolder(const std::string& folder) {
  // Each parent in turn from the root; one that is there already is left as it is.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    // For /home/p/.local/share/gallows the first parent is /home, since the search starts past the
    // leading slash.
    const std::string parent = folder.substr(0, slash);
    if (mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // EEXIST also comes from a plain file of that name, so this check makes sure the folder is a
  // directory.
  return isFolder(folder);
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
