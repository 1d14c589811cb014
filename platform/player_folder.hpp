#pragma once
#include <string>

#include "platform/lookup.hpp"

// The player's own folder for the games' files, where the current directory has no part in a
// run (the word list came with the program).
namespace platform {

// $XDG_DATA_HOME/gallows, or $HOME/.local/share/gallows when
// XDG_DATA_HOME is unset or not absolute, as the XDG base directories have it; empty when HOME
// is not absolute either, and nothing tells where the player's files belong.
std::string playerFolder(const Lookup& lookup = fromEnvironment);

// Makes the folder and any missing parents, each with mode 0700 as the XDG base directories ask.
// False when a part is not a directory or cannot be made.
bool makePlayerFolder(const std::string& folder);

// Whether path is a directory (links followed).
bool isFolder(const std::string& path);

}  // namespace platform
