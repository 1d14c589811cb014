#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/signature.hpp"
#include "session.hpp"
#include "tests/audio/square_check.hpp"
#include "tests/audio/wav_reader.hpp"
#include "tests/temp_directory.hpp"

namespace e2e {
namespace {

using audio_test::kLevel;
using audio_test::kSampleRate;
using audio_test::segmentFault;
using platform::audio::kRampSamples;
using platform::audio::kSamplesPerMs;

// The game runs eight times as fast as the PC did: the file is rendered from the timeline, so
// every wait and tone keeps its exact length in samples, an eighth of its nominal one.
constexpr int kFaster = 8;
constexpr const char* kSpeed = "0.125";
static_assert(kSamplesPerMs % kFaster == 0);
constexpr int kSamplesPerNominalMs = kSamplesPerMs / kFaster;

struct Tone {
  int hz;
  int ms;
};

// Tones that sound without a break, starting `atMs` after the first of their sequence.
struct Stretch {
  int atMs;
  std::vector<Tone> tones;
};

// The stretches one key sets off (or the start). Between sequences the time is the test's own,
// since a key read starts the timeline again when the key comes.
using Sequence = std::vector<Stretch>;

const std::vector<Tone> kTick{{1800, 3}, {1600, 3}, {1000, 3}};
const std::vector<Tone> kClick{{1000, 1}};
constexpr int kTickMs = 9;
constexpr int kTypewriteMs = 125;

// A tick after each character typed but a blank.
int typewrite(Sequence& s, int at, std::string_view text) {
  for (char ch : text) {
    if (ch != ' ') {
      s.push_back({at, kTick});
      at += kTickMs;
    }
    at += kTypewriteMs;
  }
  return at;
}

// The typed signature: a heart, the maker's name, a heart, then a tagline word each half second.
int signature(Sequence& s, int at) {
  s.push_back({at, kTick});
  at = typewrite(s, at + kTickMs, kit::kMakerName);
  s.push_back({at, kTick});
  at += kTickMs;
  for (int word = 0; word < 4; ++word) {
    at += 500;
    s.push_back({at, kTick});
    at += kTickMs;
  }
  return at;
}

// The maker's line, "By" half a second later, the signature, and after the title box's last
// three seconds the menu's click.
Sequence titleBoxAndMenu() {
  Sequence s{{0, kTick}, {kTickMs + 500, kTick}};
  int end = signature(s, 2 * (kTickMs + 500));
  s.push_back({end + 3000, kClick});
  return s;
}

Sequence farewell() {
  Sequence s;
  int at = typewrite(s, 0, "Nooselet") + 500;
  at = typewrite(s, at, "I hope you have enjoyed the program") + 500;
  signature(s, at);
  return s;
}

// The children's hit: a rising sweep whose last tone the click ends.
std::vector<Tone> hitSweepAndClick() {
  std::vector<Tone> tones;
  for (int hz = 50; hz <= 500; hz += 50) tones.push_back({hz, 25});
  tones.push_back({1000, 1});
  return tones;
}

// The miss's slide: each step is stopped, and the next starts at that same moment.
std::vector<Tone> slide() {
  std::vector<Tone> tones;
  for (int hz = 500; hz >= 100; hz -= 50) tones.push_back({hz, 25});
  return tones;
}

// True when the samples from `at` are the tones, each a square wave of full level from phase 0.
bool soundsAt(const std::vector<std::int16_t>& samples, std::int64_t at,
              const std::vector<Tone>& tones) {
  for (const Tone& tone : tones) {
    std::int64_t length = tone.ms * kSamplesPerNominalMs;
    if (at + length > static_cast<std::int64_t>(samples.size())) return false;
    for (std::int64_t n = 0; n < length; ++n) {
      bool high = 2 * n * tone.hz / kSampleRate % 2 == 0;
      if (samples[at + n] != (high ? kLevel : -kLevel)) return false;
    }
    at += length;
  }
  return true;
}

// Where the tones first sound from `from` on, or -1. Found by their edges rather than by where
// the level rises, since a key typed right after a tone ends brings the next one within its fade.
std::int64_t findTones(const std::vector<std::int16_t>& samples, std::int64_t from,
                       const std::vector<Tone>& tones) {
  for (std::int64_t at = from; at < static_cast<std::int64_t>(samples.size()); ++at) {
    if (soundsAt(samples, at, tones)) return at;
  }
  return -1;
}

struct Found {
  std::int64_t start, end;
};

// Every sample in [from, to) between silence and full level: a fade.
std::string fadeFault(const std::vector<std::int16_t>& samples, std::int64_t from,
                      std::int64_t to) {
  for (std::int64_t n = from; n < to; ++n) {
    if (samples[n] == 0 || std::abs(samples[n]) >= kLevel) {
      return "no fade at " + std::to_string(n);
    }
  }
  return "";
}

// What lies between two stretches: a fade of kRampSamples on either side and silence between.
// Stretches too close for both fades have fades that overlap, adding up to anything below full
// level, and closer than one fade, up to full level.
std::string gapFault(const std::vector<std::int16_t>& samples, std::int64_t from, std::int64_t to) {
  if (to - from <= kRampSamples) return "";
  if (to - from < 2 * kRampSamples) {
    for (std::int64_t n = from; n < to; ++n) {
      if (std::abs(samples[n]) >= kLevel)
        return "full level in a short gap at " + std::to_string(n);
    }
    return "";
  }
  std::string fault =
      fadeFault(samples, from, from + kRampSamples) + fadeFault(samples, to - kRampSamples, to);
  for (std::int64_t n = from + kRampSamples; n < to - kRampSamples && fault.empty(); ++n) {
    if (samples[n] != 0) fault = "sound at " + std::to_string(n);
  }
  return fault;
}

void expectTones(const std::vector<std::int16_t>& samples, std::int64_t at,
                 const std::vector<Tone>& tones) {
  for (const Tone& tone : tones) {
    std::int64_t length = tone.ms * kSamplesPerNominalMs;
    ASSERT_LE(at + length, static_cast<std::int64_t>(samples.size()));
    EXPECT_EQ(segmentFault(samples, {at, length, tone.hz}), "") << tone.hz << " Hz at " << at;
    at += length;
  }
}

std::int64_t lengthOf(const std::vector<Tone>& tones) {
  return kSamplesPerNominalMs * std::accumulate(tones.begin(), tones.end(), 0,
                                                [](int sum, const Tone& t) { return sum + t.ms; });
}

class NooseletSound : public tests::InTempDirectory {};

// A short game with sound recorded to a WAV file: every tone of the title box, the menu, the name
// field, a hit, a miss and the farewell, at its time within its sequence, exact to the sample at
// the game's speed.
TEST_F(NooseletSound, AGameRecordedToAWaveFile) {
  const std::string wav = directory() + "/game.wav";
  Launch launch;
  launch.env = {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"},
                {"LANG", "C.UTF-8"},        {"LC_ALL", ""},
                {"GALLOWS_SPEED", kSpeed},  {"GALLOWS_SOUND", "wav:" + wav},
                {"GALLOWS_SEED", "7"}};
  launch.files = std::map<std::string, std::string>{{"NOOSELET.LST", "CAT\r\n"}};
  {
    PtySession s(nooseletPath(), launch);
    ASSERT_TRUE(s.waitForText(25, 5, "Nooselet Options Menu")) << s.screenText();
    ASSERT_TRUE(s.waitFor([&] { return s.waitingForKey(); }));
    ASSERT_TRUE(s.typeAndWait("a"));
    ASSERT_TRUE(s.waitForText(21, 8, "Please type in your name")) << s.screenText();
    ASSERT_TRUE(s.typeAndWait("A"));
    ASSERT_TRUE(s.typeAndWait("l"));
    ASSERT_TRUE(s.waitForText(32, 11, "Al")) << s.screenText();
    ASSERT_TRUE(s.typeAndWait("\r"));
    ASSERT_TRUE(s.waitForText(5, 2, "Word number 1, Al")) << s.screenText();
    ASSERT_TRUE(s.typeAndWait("c"));
    ASSERT_TRUE(s.typeAndWait("z"));
    ASSERT_TRUE(s.typeAndWait("\x1b"));
    ASSERT_TRUE(s.waitForText(25, 5, "Nooselet Options Menu")) << s.screenText();
    s.type("\x1b");
    std::optional<int> status = s.waitForExit(60000);
    ASSERT_TRUE(status.has_value()) << s.screenText();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(s.text(23, 9, 35), "I hope you have enjoyed the program");
  }

  const std::vector<Sequence> expected = {
      titleBoxAndMenu(),
      {{0, kClick}},  // A: the name field opens
      {{0, kTick}},   // each letter of the name
      {{0, kTick}},
      {{0, kClick}},              // Enter: the board
      {{0, hitSweepAndClick()}},  // C
      {{0, slide()}},             // Z
      {{0, kClick}},              // Escape abandons the word: the menu
      farewell(),                 // Escape leaves the menu
  };
  ASSERT_EQ(expected.front().size(), 22u + 1u);

  audio_test::WavContents contents = audio_test::readWav(wav);
  ASSERT_EQ(contents.sampleRate, 48000u);
  const std::vector<std::int16_t>& samples = contents.samples;

  // Each sequence where its first tones sound after the one before; the rest at their times.
  std::vector<Found> found;
  for (std::size_t q = 0; q < expected.size(); ++q) {
    SCOPED_TRACE("sequence " + std::to_string(q));
    const Sequence& sequence = expected[q];
    std::int64_t from = found.empty() ? 0 : found.back().end;
    std::int64_t first = findTones(samples, from, sequence.front().tones);
    ASSERT_GE(first, 0) << "its first tones nowhere after sample " << from;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      SCOPED_TRACE("stretch " + std::to_string(i));
      std::int64_t at = first + sequence[i].atMs * kSamplesPerNominalMs;
      expectTones(samples, at, sequence[i].tones);
      found.push_back({at, at + lengthOf(sequence[i].tones)});
    }
  }
  // The file runs from the first tick's fade-in to the last tick's fade-out, and nothing else
  // sounds in it.
  ASSERT_EQ(found.front().start, kRampSamples);
  ASSERT_EQ(static_cast<std::int64_t>(samples.size()), found.back().end + kRampSamples);
  EXPECT_EQ(fadeFault(samples, 0, kRampSamples), "");
  EXPECT_EQ(fadeFault(samples, found.back().end, found.back().end + kRampSamples), "");
  for (std::size_t i = 1; i < found.size(); ++i) {
    EXPECT_EQ(gapFault(samples, found[i - 1].end, found[i].start), "") << "before stretch " << i;
  }
}

}  // namespace
}  // namespace e2e
