#pragma once
#include <string>

// The terminal host's lock on a directory: an advisory lock on the directory itself, which every
// program keeping a file there takes.
namespace platform::tty {

// Locks the directory, waiting a few seconds at most for another program to give it up: the
// lock's descriptor; -1 when the directory cannot be locked at all; busy when another program
// held it past all patience.
int lockDirectory(const std::string& directory, bool& busy);

// Gives the lock back.
void unlockDirectory(int lock);

}  // namespace platform::tty
