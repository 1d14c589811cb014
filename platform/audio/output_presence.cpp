/*
 * Looks for traces of a sound output in the environment and on the file system without loading any
 * audio library. currentSurroundings reads the variables and the user id once. audioOutputMayExist
 * then checks, in turn, a named server, ALSA playback devices, a /dev/dsp device, sound server
 * sockets, a JACK server and ALSA configuration files, and stops at the first one found. Every
 * path is prefixed with root, so a test can stage its own tree.
 */
#include "platform/audio/output_presence.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace platform::audio {

namespace {

// A machine path, seen under the tree's root.
bool present(const AudioSurroundings& around, const std::string& path) {
  struct stat status {};
  // An empty path counts as absent, and so does a dangling link, since stat follows links.
  return !path.empty() && ::stat((around.root + path).c_str(), &status) == 0;
}

template <typename Matches>
bool anyEntry(const AudioSurroundings& around, const char* folder, Matches matches) {
  // A folder that cannot be opened counts as having no match.
  DIR* entries = ::opendir((around.root + folder).c_str());
  if (entries == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(entries)) {
    if (matches(std::string_view(entry->d_name))) {
      found = true;
      break;
    }
  }
  ::closedir(entries);
  return found;
}

// A playback device of a sound card: pcmC<card>D<device>p.
bool soundCard(const AudioSurroundings& around) {
  return anyEntry(around, "/dev/snd", [](std::string_view name) {
    // For example, pcmC0D0p matches, while capture devices ending in c and control nodes do not.
    return name.starts_with("pcmC") && name.ends_with('p');
  });
}

// A running JACK server's socket (jack_<server>_<uid>_<n>) or folder (jack-<uid>). The client
// library leaves jack_db-<uid> behind even when it found no server.
bool jackServer(const AudioSurroundings& around) {
  std::string own = "jack-" + std::to_string(around.uid);
  return anyEntry(around, "/dev/shm", [&](std::string_view name) {
    // For uid 1000, jack-1000 and jack_default_1000_0 match, but jack_db-1000 does not.
    return name == own || (name.starts_with("jack_") && !name.starts_with("jack_db"));
  });
}

std::string configHome(const AudioSurroundings& around) {
  // Uses XDG_CONFIG_HOME when it is set, otherwise HOME/.config. It is empty when both are unset,
  // and callers then skip the config paths.
  if (!around.configHome.empty() || around.home.empty()) return around.configHome;
  return around.home + "/.config";
}

bool soundServer(const AudioSurroundings& around) {
  std::string config = configHome(around);
  std::string runtime =
      around.runtimeDir.empty() ? "/run/user/" + std::to_string(around.uid) : around.runtimeDir;
  return present(around, runtime + "/pulse/native") || present(around, runtime + "/pipewire-0") ||
         present(around, "/run/pulse/native") ||
         // The user's own choice of server, perhaps on another machine.
         (!config.empty() && present(around, config + "/pulse/client.conf")) ||
         // PulseAudio starts itself for the first program that asks.
         present(around, "/usr/bin/pulseaudio");
}

bool alsaSetUp(const AudioSurroundings& around) {
  std::string config = configHome(around);
  return present(around, "/etc/asound.conf") ||
         (!around.home.empty() && present(around, around.home + "/.asoundrc")) ||
         (!config.empty() && present(around, config + "/alsa/asoundrc"));
}

}  // namespace

AudioSurroundings currentSurroundings(const Lookup& lookup) {
  AudioSurroundings around;
  around.home = valueOrEmpty(lookup, "HOME");
  around.configHome = valueOrEmpty(lookup, "XDG_CONFIG_HOME");
  around.runtimeDir = valueOrEmpty(lookup, "XDG_RUNTIME_DIR");
  around.uid = ::getuid();
  for (const char* name : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "JACK_DEFAULT_SERVER",
                           "ALSA_CONFIG_PATH", "ALSA_CONFIG_DIR"}) {
    // Only presence matters: any one non-empty variable sets the flag.
    if (!valueOrEmpty(lookup, name).empty()) around.serverNamed = true;
  }
  return around;
}

bool audioOutputMayExist(const AudioSurroundings& around) {
  return around.serverNamed || soundCard(around) || present(around, "/dev/dsp") ||
         soundServer(around) || jackServer(around) || alsaSetUp(around);
}

}  // namespace platform::audio
