#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/types/file_state.hpp"

// Names as the programs spell them, found on disk ignoring case as DOS did.
namespace platform {

struct DiskPath {
  std::string path;  // every part spelled as on disk; a part that is not there, as given
  // opened: every part is there; missing: a part is not; unreadable: a directory on the way
  // could not be searched, so whether it is there cannot be told.
  FileState state = FileState::missing;
};

// Finds name under directory (the current directory when empty; an absolute name ignores it),
// each part matched exactly first, else ignoring case, the lowest in byte order when several
// match.
DiskPath findOnDisk(std::string_view directory, std::string_view name);

// directory and part joined by one slash.
std::string joinedPath(std::string_view directory, std::string_view part);

// The file a path names once the symbolic links in its place are followed (a relative link from
// its own directory), for a file the program writes. Nothing for a loop of links or a link the
// player did not make: whoever else made it (another user in a shared folder, the owner of a
// folder the player was given) could aim the program at the player's own files.
std::optional<std::string> ownLinksFollowed(std::string path);

}  // namespace platform
