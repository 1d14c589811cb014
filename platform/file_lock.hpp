#pragma once
#include <string>

// The lock a kept file holds from before its read to after its replacement, so that two
// programs saving at once keep both changes.
namespace platform {

// Called by a kept file before it reads: locks the directory, which covers a file that does not
// exist yet as well as one that is replaced by a new one, waiting a few seconds at most for
// another program to give it up. -1 when the directory cannot be locked at all; busy when
// another program held it past all patience.
int lockDirectory(const std::string& directory, bool& busy);

// Called by a kept file when it goes: gives the lock back.
void unlockDirectory(int lock);

}  // namespace platform
