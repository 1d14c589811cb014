#pragma once
#include <cstdlib>
#include <functional>
#include <string>

// The player's own folder for the games' files, where the current directory has no part in a
// run (the word list came with the program).
namespace platform {

// A variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Called by the score file: $XDG_DATA_HOME/gallows, or $HOME/.local/share/gallows when
// XDG_DATA_HOME is unset or not absolute, as the XDG base directories have it; empty when HOME
// is not absolute either, and nothing tells where the player's files belong.
std::string playerFolder(const EnvironmentLookup& lookup = [](const char* name) {
  return std::getenv(name);
});

// Called by the score file before it opens a file in the player's folder: makes the folder and
// any missing parents, each with mode 0700 as the XDG base directories ask. False when a part is
// not a directory or cannot be made.
bool makePlayerFolder(const std::string& folder);

}  // namespace platform
