#pragma once
#include <string>

#include "platform/lookup.hpp"

namespace platform::audio {

// Where a sound output would show itself, as the environment names the places (absolute paths).
struct AudioSurroundings {
  std::string root;  // a test's own tree in place of the machine's; empty for the machine
  std::string home;  // the user's ALSA set-up
  std::string configHome;
  std::string runtimeDir;  // the user's sound server sockets
  unsigned uid = 0;
  bool serverNamed = false;  // the environment names a sound server or an ALSA set-up
};

// The places as the variables (HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, the servers') name them.
AudioSurroundings currentSurroundings(const Lookup& lookup = fromEnvironment);

// False only when plainly nothing could play: no sound card, no sound server, no JACK and no ALSA
// set-up of the user's or the machine's own. Loading the audio libraries to find that out weighs
// more than the whole program, so a server or a container without sound never loads them. Plain
// system calls: the file system library alone would add a tenth to the program's memory.
bool audioOutputMayExist(const AudioSurroundings& around);

}  // namespace platform::audio
