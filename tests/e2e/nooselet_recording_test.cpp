#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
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
  // The last line the program wrote on standard error, to the end of the screen; the screen's
  // rows are read whole, so that a path of any length reads back as it was written.
  static std::string lastMessage(const PtySession& s) {
    const std::string text = unwrapped(s);
    std::size_t start = text.rfind("nooselet: ");
    return start == std::string::npos ? text : text.substr(start);
  }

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
    // The last case's file would pass for this one's until the program has emptied it.
    std::filesystem::remove(wav);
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

// Anything but a regular file, new or existing, is refused before the terminal is taken, at once:
// a pipe with no reader cannot hold the start, nor a device take the sound.
TEST_F(NooseletRecording, AnythingButARegularFileIsRefusedAtOnce) {
  const std::string fifo = directory() + "/sound.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, directory(), std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    PtySession s(nooseletPath(), recording(path));
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << *status;
    // The line alone on the screen, from its top left.
    EXPECT_EQ(unwrapped(s),
              "nooselet: cannot record the sound into " + path + ": not a regular file");
    EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
  }
}

// A recording that fills the disk ends the program: the terminal given back, then the reason on a
// line and exit code 1; the file's header counts no more than the file holds.
TEST_F(NooseletRecording, AFullDiskEndsTheProgramWithItsReason) {
  const std::string wav = directory() + "/recorded.wav";
  Launch launch = recording(wav);
  launch.fileSizeLimit = 8192;
  PtySession s(nooseletPath(), launch);
  std::optional<int> status = s.waitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  expectGivenBack(s);
  EXPECT_EQ(row(s, 25), "");
  EXPECT_EQ(lastMessage(s), "nooselet: cannot record the sound into " + wav + ": File too large")
      << s.screenText();
  audio_test::WavContents contents = audio_test::readWav(wav);
  EXPECT_EQ(contents.fileSize, 8192u);
  EXPECT_LE(contents.dataSize, contents.fileSize - 44);
  EXPECT_LE(contents.riffSize, contents.fileSize - 8);
}

}  // namespace
}  // namespace e2e
