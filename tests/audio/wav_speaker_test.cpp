#include "platform/audio/wav_speaker.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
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
    std::unique_ptr<Speaker> speaker =
        openSpeaker({platform::SoundSink::wav, file("click.wav")}, refusal);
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

TEST_F(WavSpeakerTest, AFileThatCannotBeCreatedIsRefused) {
  std::string path = file("missing-folder/x.wav");
  std::string refusal;
  EXPECT_EQ(openSpeaker({platform::SoundSink::wav, path}, refusal), nullptr);
  EXPECT_EQ(refusal, "cannot record the sound into " + path + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(path));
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
  std::unique_ptr<Speaker> speaker =
      openSpeaker({platform::SoundSink::wav, file("live.wav")}, refusal);
  ASSERT_NE(speaker, nullptr);
  for (std::size_t n = 1; n <= kChanges.size(); ++n) {
    speaker->tone(kChanges[n - 1].first, kChanges[n - 1].second);
    {
      std::unique_ptr<Speaker> ended =
          openSpeaker({platform::SoundSink::wav, file("ended.wav")}, refusal);
      for (std::size_t i = 0; i < n; ++i) ended->tone(kChanges[i].first, kChanges[i].second);
    }
    audio_test::WavContents live = readWav(file("live.wav"));
    audio_test::WavContents ended = readWav(file("ended.wav"));
    EXPECT_EQ(live.dataSize, live.fileSize - 44) << "after change " << n;
    EXPECT_EQ(live.riffSize, live.fileSize - 8) << "after change " << n;
    EXPECT_EQ(live.samples, ended.samples) << "after change " << n;
  }
}

TEST_F(WavSpeakerTest, APipeGetsAStreamOfUnknownLength) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string refusal;
  {
    std::unique_ptr<Speaker> speaker =
        openSpeaker({platform::SoundSink::wav, "/dev/fd/" + std::to_string(ends[1])}, refusal);
    ASSERT_NE(speaker, nullptr) << refusal;
    // Short enough for the pipe's buffer.
    const auto changes = std::span(kChanges).first(6);
    for (const auto& [at, hz] : changes) speaker->tone(at, hz);
    std::unique_ptr<Speaker> ended =
        openSpeaker({platform::SoundSink::wav, file("ended.wav")}, refusal);
    for (const auto& [at, hz] : changes) ended->tone(at, hz);
  }
  close(ends[1]);
  std::string stream;
  char buffer[4096];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) stream.append(buffer, n);
  close(ends[0]);
  std::filesystem::path streamed = file("streamed.wav");
  {
    std::ofstream out(streamed, std::ios::binary);
    out << stream;
  }
  audio_test::WavContents wav = readWav(streamed);
  EXPECT_EQ(wav.riffSize, 0xFFFFFFFFu);
  EXPECT_EQ(wav.dataSize, 0xFFFFFFFFu);
  EXPECT_EQ(wav.samples, readWav(file("ended.wav")).samples);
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
    std::unique_ptr<WavSpeaker> recorder = WavSpeaker::create(file("cues.wav"));
    Both both(machine, *recorder);
    pc.speaker = &both;
    kit::state = kit::KitState{};
    kit::state.style = &kids::kEdition.kit;
    kit::state.soundOn = true;
    delay(40);
    kit::clickCue();
    delay(50);
    kit::tickCue();
    delay(50);
    kit::slideCue();
    delay(50);
    kit::buzzCue();
    kit::state.soundOn = false;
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
