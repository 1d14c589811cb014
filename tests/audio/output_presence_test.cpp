#include "platform/audio/output_presence.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/temp_directory.hpp"

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

class OutputPresence : public tests::InTempDirectory {
 protected:
  // A machine whose only traces of sound are these entries (folders end in '/').
  AudioSurroundings machineWith(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      fs::path path = fs::path(directory()) / fs::path(entry).relative_path();
      if (entry.ends_with('/')) {
        fs::create_directories(path);
      } else {
        fs::create_directories(path.parent_path());
        writeFile(path.string(), "");
      }
    }
    AudioSurroundings around;
    around.root = directory();
    around.home = "/home/ann";
    around.runtimeDir = "/run/user/1000";
    around.uid = 1000;
    return around;
  }
};

TEST_F(OutputPresence, AMachineWithoutSoundIsToldApartFromEveryKindOfOutput) {
  struct Case {
    std::vector<std::string> entries;
    bool mayExist;
  };
  const Case cases[] = {
      // A container: devices but no sound card, a stale JACK registry, ALSA's own defaults.
      {{"/dev/null", "/dev/snd/", "/dev/shm/jack_db-1000/", "/usr/share/alsa/alsa.conf",
        "/run/user/1000/bus"},
       false},
      {{"/dev/snd/controlC0", "/dev/snd/pcmC0D0c"}, false},  // a microphone only
      {{"/dev/snd/pcmC1D3p"}, true},
      {{"/dev/dsp"}, true},
      {{"/run/user/1000/pulse/native"}, true},
      {{"/run/user/1000/pipewire-0"}, true},
      {{"/run/pulse/native"}, true},
      {{"/usr/bin/pulseaudio"}, true},
      {{"/home/ann/.config/pulse/client.conf"}, true},
      {{"/etc/pulse/client.conf"}, false},  // every machine with the client library has one
      {{"/dev/shm/jack_default_1000_0"}, true},
      {{"/dev/shm/jack-1000/"}, true},
      {{"/dev/shm/jack-1001/"}, false},  // another user's server
      {{"/etc/asound.conf"}, true},
      {{"/home/ann/.asoundrc"}, true},
      {{"/home/ann/.config/alsa/asoundrc"}, true},
  };
  for (const Case& c : cases) {
    fs::remove_all(directory() + "/dev");
    fs::remove_all(directory() + "/run");
    fs::remove_all(directory() + "/usr");
    fs::remove_all(directory() + "/etc");
    fs::remove_all(directory() + "/home");
    EXPECT_EQ(audioOutputMayExist(machineWith(c.entries)), c.mayExist) << c.entries.front();
  }
}

TEST_F(OutputPresence, TheEnvironmentsOwnPlacesAndNamedServersCount) {
  AudioSurroundings around = machineWith({"/tmp/sockets/pulse/native", "/cfg/alsa/asoundrc"});
  EXPECT_FALSE(audioOutputMayExist(around));
  around.runtimeDir = "/tmp/sockets";
  EXPECT_TRUE(audioOutputMayExist(around));

  around = machineWith({});
  around.configHome = "/cfg";
  EXPECT_TRUE(audioOutputMayExist(around));

  around = machineWith({});
  around.serverNamed = true;  // a sound server reached over the network
  EXPECT_TRUE(audioOutputMayExist(around));

  // Without a home or a runtime folder the machine's own places still count.
  around = machineWith({"/run/user/1000/pulse/native"});
  around.home.clear();
  around.runtimeDir.clear();
  EXPECT_TRUE(audioOutputMayExist(around));
}

}  // namespace
}  // namespace platform::audio
