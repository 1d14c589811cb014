#include "platform/audio/wav_speaker.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kit/cues.hpp"
#include "kit/state.hpp"
#include "platform/audio/sinks.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/audio/square_check.hpp"
#include "tests/audio/wav_reader.hpp"
#include "tests/full_disk.hpp"
#include "tests/support/as_user.hpp"

namespace platform::audio {
namespace {

using audio_test::readWav;
using audio_test::Segment;
using audio_test::segmentFault;

class WavSpeakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("gallows-audio-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string file(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(WavSpeakerTest, WritesA48kHzMono16BitFileOfTheTimeline) {
  {
    std::string refusal;
    int exitCode = 0;
    std::unique_ptr<Speaker> speaker =
        openSpeaker({platform::SoundSink::wav, file("click.wav")}, refusal, exitCode);
    // Stamps on a large clock with a fraction: the file starts at the first fade-in.
    speaker->tone(5'000'000.25, 1000);
    speaker->tone(5'000'001.25, 0);
    speaker->tone(5'000'101.25, 50);
    speaker->tone(5'000'201.25, 0);
  }
  audio_test::WavContents wav = readWav(file("click.wav"));
  EXPECT_EQ(wav.riff, "RIFF");
  EXPECT_EQ(wav.wave, "WAVE");
  EXPECT_EQ(wav.fmt, "fmt ");
  EXPECT_EQ(wav.fmtSize, 16u);
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 48000u);
  EXPECT_EQ(wav.byteRate, 96000u);
  EXPECT_EQ(wav.blockAlign, 2);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.data, "data");
  // Fade-in, the click, the gap to the buzz, the buzz, fade-out.
  constexpr std::size_t kSamples = 24 + 48 + 4800 + 4800 + 24;
  EXPECT_EQ(wav.samples.size(), kSamples);
  EXPECT_EQ(wav.dataSize, kSamples * 2);
  EXPECT_EQ(wav.riffSize, 36 + kSamples * 2);
  EXPECT_EQ(wav.fileSize, 44 + kSamples * 2);
  EXPECT_EQ(segmentFault(wav.samples, {24, 48, 1000}), "");
  EXPECT_EQ(segmentFault(wav.samples, {24 + 48 + 4800, 4800, 50}), "");
}

// The refusal repeats the path harmlessly: a control byte in it could act on the terminal.
TEST_F(WavSpeakerTest, AFileThatCannotBeCreatedIsRefused) {
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {
      {file("missing-folder/x.wav"), file("missing-folder/x.wav")},
      {file("\x1b]0;owned\x07/\x1b[2J.wav"), file("?]0;owned?/?[2J.wav")},
  };
  for (const auto& c : cases) {
    std::string refusal;
    int exitCode = 0;
    EXPECT_EQ(openSpeaker({platform::SoundSink::wav, c.path}, refusal, exitCode), nullptr);
    EXPECT_EQ(refusal, "cannot record the sound into " + c.shown + ": No such file or directory");
    EXPECT_EQ(exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(c.path));
  }
}

// The sound goes through a link only when the player made it: another user's link in a shared
// folder, or its owner's, cannot aim the recording at the player's files. Played as a user of its
// own, with links made by others.
TEST_F(WavSpeakerTest, FollowsOnlyThePlayersOwnLinks) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser plays as another user";
  constexpr uid_t kPlayer = 4141, kFolderOwner = 4242, kStranger = 4343;
  const std::string shared = file("shared"), mine = file("mine");
  std::filesystem::create_directory(shared);
  ASSERT_EQ(chown(shared.c_str(), kFolderOwner, kFolderOwner), 0);
  chmod(shared.c_str(), 01777);
  std::filesystem::create_directory(mine);
  ASSERT_EQ(chown(mine.c_str(), kPlayer, kPlayer), 0);
  chmod(dir_.c_str(), 0755);
  const struct {
    const char* what;
    uid_t maker;
    bool recorded;
  } cases[] = {
      {"the player's", kPlayer, true},
      {"a stranger's", kStranger, false},
      {"the folder owner's", kFolderOwner, false},
  };
  std::vector<std::string> links, files;
  for (const auto& c : cases) {
    files.push_back(mine + "/" + std::to_string(c.maker) + ".txt");
    links.push_back(shared + "/" + std::to_string(c.maker) + ".wav");
    { std::ofstream(files.back()) << "mine"; }
    ASSERT_EQ(chown(files.back().c_str(), kPlayer, kPlayer), 0);
    std::filesystem::create_symlink(files.back(), links.back());
    ASSERT_EQ(lchown(links.back().c_str(), c.maker, c.maker), 0);
  }
  std::optional<std::string> played = tests::asUser(kPlayer, dir_.string(), [&] {
    std::string seen;
    for (const std::string& link : links) {
      std::string refusal;
      int exitCode = 0;
      bool opened = openSpeaker({platform::SoundSink::wav, link}, refusal, exitCode) != nullptr;
      seen += opened                                                                      ? '+'
              : refusal == "cannot record the sound into " + link + ": Permission denied" ? '-'
                                                                                          : '?';
    }
    return seen;
  });
  if (!played) GTEST_SKIP() << "the player cannot reach the temporary folder";
  ASSERT_EQ(played->size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ((*played)[i], cases[i].recorded ? '+' : '-');
    std::ifstream in(files[i], std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, cases[i].recorded ? "RIFF" : "mine");
  }
}

// Only a regular file, new or existing, takes the sound; anything else is refused at once, with
// nothing written: a pipe with or without a reader, a folder, a device.
TEST_F(WavSpeakerTest, AnythingButARegularFileIsRefused) {
  const std::string fifo = file("no-reader.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  for (const std::string& path :
       {fifo, "/dev/fd/" + std::to_string(ends[1]), dir_.string(), std::string("/dev/full")}) {
    std::string refusal;
    int exitCode = 0;
    EXPECT_EQ(openSpeaker({platform::SoundSink::wav, path}, refusal, exitCode), nullptr) << path;
    EXPECT_EQ(refusal, "cannot record the sound into " + path + ": not a regular file");
    EXPECT_EQ(exitCode, 2) << path;
  }
  close(ends[1]);
  char byte;
  EXPECT_EQ(read(ends[0], &byte, 1), 0) << "nothing was written into the pipe";
  close(ends[0]);
}

// A write that fails ends the program with the reason; the header never counts more samples than
// the file holds.
TEST_F(WavSpeakerTest, AFullDiskEndsTheProgramWithItsReason) {
  const std::string path = file("full.wav");
  std::string refusal;
  int exitCode = 0;
  std::unique_ptr<Speaker> speaker =
      openSpeaker({platform::SoundSink::wav, path}, refusal, exitCode);
  ASSERT_NE(speaker, nullptr) << refusal;
  const std::string reason = "cannot record the sound into " + path + ": File too large";
  {
    tests::FullDisk full;
    try {
      speaker->tone(1000, 440);
      ADD_FAILURE() << "the tone that could not be written went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, 1);
      EXPECT_EQ(end.failure, reason);
    }
    EXPECT_EQ(speaker->finish(), reason);
  }
  audio_test::WavContents wav = readWav(path);
  EXPECT_EQ(wav.data, "data");
  EXPECT_LE(wav.dataSize, wav.fileSize - 44);
  EXPECT_LE(wav.riffSize, wav.fileSize - 8);
}

// Stamps with a tone still sounding, tones closer than their fades, and a long silence.
const std::vector<std::pair<Millis, int>> kChanges = {
    {1000, 1000}, {1001, 0},   {1001.2, 300}, {1050, 500},   {1050.5, 0},
    {1051, 0},    {3000, 200}, {3000.3, 0},   {3000.4, 800},
};

// However the program ends, the file on disk is the whole recording of the changes so far: the
// same, to the byte, as the file of a run that ended right there.
TEST_F(WavSpeakerTest, TheFileIsWholeAfterEveryChange) {
  std::string refusal;
  int exitCode = 0;
  std::unique_ptr<Speaker> speaker =
      openSpeaker({platform::SoundSink::wav, file("live.wav")}, refusal, exitCode);
  ASSERT_NE(speaker, nullptr);
  for (std::size_t n = 1; n <= kChanges.size(); ++n) {
    speaker->tone(kChanges[n - 1].first, kChanges[n - 1].second);
    {
      std::unique_ptr<Speaker> ended =
          openSpeaker({platform::SoundSink::wav, file("ended.wav")}, refusal, exitCode);
      for (std::size_t i = 0; i < n; ++i) ended->tone(kChanges[i].first, kChanges[i].second);
    }
    audio_test::WavContents live = readWav(file("live.wav"));
    audio_test::WavContents ended = readWav(file("ended.wav"));
    EXPECT_EQ(live.dataSize, live.fileSize - 44) << "after change " << n;
    EXPECT_EQ(live.riffSize, live.fileSize - 8) << "after change " << n;
    EXPECT_EQ(live.samples, ended.samples) << "after change " << n;
  }
}

// Passes each change to the headless PC's log and to the recorder.
struct Both final : Speaker {
  Speaker& log;
  Speaker& recorder;
  Both(Speaker& l, Speaker& r) : log(l), recorder(r) {}
  void tone(Millis at, int hz) override {
    log.tone(at, hz);
    recorder.tone(at, hz);
  }
};

TEST_F(WavSpeakerTest, RecordsTheKitsCuesAtTheirTimesAndLengths) {
  headless::HeadlessPc machine;
  {
    WavFile::Opened opened = WavFile::Opened::failed;
    std::unique_ptr<WavSpeaker> recorder = WavSpeaker::create(file("cues.wav"), opened);
    Both both(machine, *recorder);
    pc.speaker = &both;
    kit::state = kit::KitState{};
    kit::state.setup.style = &kids::kEdition.kit;
    kit::state.session.soundOn = true;
    delay(40);
    kit::clickCue();
    delay(50);
    kit::tickCue();
    delay(50);
    kit::slideCue();
    delay(50);
    kit::buzzCue();
    kit::state.session.soundOn = false;
    kit::clickCue();
    kit::slideCue();
  }
  std::vector<Segment> tones;
  const auto& log = machine.tones();
  for (std::size_t i = 0; i + 1 < log.size(); ++i) {
    if (log[i].hz == 0) continue;
    std::int64_t start = kRampSamples + std::llround((log[i].at - log[0].at) * kSamplesPerMs);
    std::int64_t end = kRampSamples + std::llround((log[i + 1].at - log[0].at) * kSamplesPerMs);
    tones.push_back({start, end - start, log[i].hz});
  }
  std::vector<std::int64_t> lengths;
  for (const Segment& s : tones) lengths.push_back(s.length);
  std::vector<std::int64_t> expected{48, 144, 144, 144};
  expected.insert(expected.end(), 9, 1200);
  expected.push_back(4800);
  ASSERT_EQ(lengths, expected);
  EXPECT_EQ(tones[1].start, tones[0].start + (1 + 50) * 48);

  std::vector<std::int16_t> samples = readWav(file("cues.wav")).samples;
  ASSERT_EQ(static_cast<std::int64_t>(samples.size()), tones.back().start + 4800 + kRampSamples);
  std::int64_t silentFrom = 0;
  for (const Segment& s : tones) {
    EXPECT_EQ(segmentFault(samples, s), "") << s.hz << " Hz at " << s.start;
    // Between the cues nothing sounds but the fades.
    for (std::int64_t i = silentFrom; i < s.start - kRampSamples; ++i) {
      ASSERT_EQ(samples[i], 0) << "sample " << i;
    }
    silentFrom = s.start + s.length + kRampSamples;
  }
}

}  // namespace
}  // namespace platform::audio
