#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "nooselet_session.hpp"
#include "tests/audio/square_check.hpp"
#include "tests/audio/wav_reader.hpp"
#include "tests/temp_directory.hpp"

namespace e2e {
namespace {

using platform::audio::kRampSamples;
using platform::audio::kSamplesPerMs;

class NooseletRecording : public tests::InTempDirectory {
 protected:
  Launch recording(const std::string& wav) const {
    return usual({{"GALLOWS_SPEED", "0.2"}, {"GALLOWS_SOUND", "wav:" + wav}});
  }
};

// Ended by a signal while it records, the program leaves a WAV file that plays whole: lengths
// that match the file, the first tick where it belongs, and a fade to silence at the end.
TEST_F(NooseletRecording, AnInterruptedRecordingIsWhole) {
  struct Case {
    const char* name;
    const char* keys;  // typed, or empty to send the signal
    int signal;
    bool atMenu;  // else while the title box still sounds
  };
  const Case cases[] = {
      {"Ctrl-C during the title box", "\x03", SIGINT, false},
      {"SIGTERM during the title box", "", SIGTERM, false},
      {"Ctrl-C at the menu", "\x03", SIGINT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string wav = directory() + "/recorded.wav";
    PtySession s(nooseletPath(), recording(wav));
    if (c.atMenu) {
      ASSERT_TRUE(atMenu(s)) << s.screenText();
    } else {
      // Some ticks are in the file, more are to come.
      ASSERT_TRUE(s.waitFor([&] { return audio_test::readWav(wav).samples.size() > 4000; }));
    }
    if (*c.keys != '\0') {
      s.type(c.keys);
    } else {
      s.signal(c.signal);
    }
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << *status;
    expectGivenBack(s);

    audio_test::WavContents contents = audio_test::readWav(wav);
    EXPECT_EQ(contents.riff, "RIFF");
    EXPECT_EQ(contents.data, "data");
    EXPECT_EQ(contents.dataSize, contents.fileSize - 44);
    EXPECT_EQ(contents.riffSize, contents.fileSize - 8);
    const std::vector<std::int16_t>& samples = contents.samples;
    // The first tick's first tone, cut to the fifth of its 3 ms that GALLOWS_SPEED leaves.
    constexpr int kFirstTone = 3 * kSamplesPerMs / 5;
    ASSERT_GE(samples.size(), static_cast<std::size_t>(kRampSamples + kFirstTone));
    EXPECT_EQ(audio_test::segmentFault(samples, {kRampSamples, kFirstTone, 1800}), "");
    EXPECT_LT(std::abs(samples.back()), audio_test::kLevel / 4) << "the end fades out";
  }
}

TEST_F(NooseletRecording, AFileThatCannotBeCreatedIsRefusedOnALine) {
  PtySession s(nooseletPath(), recording("/nonexistent/x.wav"));
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_EQ(s.text(1, 1, 80).substr(0, 77),
            "nooselet: cannot record the sound into /nonexistent/x.wav: No such file or di");
  EXPECT_EQ(s.text(1, 3, 80), std::string(80, ' '));
  EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
}

// A pipe with no reader yet holds the program in its opening, which comes before the terminal is
// made raw: ended there, it leaves the terminal as it was.
TEST_F(NooseletRecording, WaitingForAPipesReaderLeavesTheTerminalAlone) {
  const std::string fifo = directory() + "/sound.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  PtySession s(nooseletPath(), recording(fifo));
  const std::string wchan = "/proc/" + std::to_string(s.pid()) + "/wchan";
  ASSERT_TRUE(s.waitFor([&] {
    std::ifstream in(wchan);
    std::string waitingIn;
    in >> waitingIn;
    return waitingIn == "wait_for_partner" || waitingIn.find("fifo") != std::string::npos;
  }));
  EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
  s.signal(SIGTERM);
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
  EXPECT_EQ(s.screenText().find_first_not_of(" \n"), std::string::npos) << s.screenText();
}

}  // namespace
}  // namespace e2e
