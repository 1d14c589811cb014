// Renders a game's sounds from the headless PC's timeline into a WAV file, reads it back and
// measures every tone: where each sounding stretch starts and how long it lasts (found from the
// samples alone), and each tone's frequency from its edges. With --live, also plays the same
// sounds on the audio device in real time and reports its latency and underruns.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/sound_script.hpp"
#include "platform/audio/live_speaker.hpp"
#include "platform/audio/tone_renderer.hpp"
#include "platform/audio/wav_speaker.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/monotonic.hpp"

namespace {

using platform::audio::kLevel;
using platform::audio::kRampSamples;
using platform::audio::kSampleRate;
using platform::audio::kSamplesPerMs;
using platform::headless::Tone;

struct Both final : platform::Speaker {
  platform::Speaker& a;
  platform::Speaker& b;
  Both(platform::Speaker& first, platform::Speaker& second) : a(first), b(second) {}
  void tone(platform::Millis at, int hz) override {
    a.tone(at, hz);
    b.tone(at, hz);
  }
};

std::vector<std::int16_t> readSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    samples.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
  }
  return samples;
}

struct Stretch {
  std::int64_t start, length;
};

// Runs of samples at full level: what sounds, found without knowing the script.
std::vector<Stretch> soundingStretches(const std::vector<std::int16_t>& samples) {
  std::vector<Stretch> found;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) != kLevel) continue;
    if (found.empty() || found.back().start + found.back().length != static_cast<std::int64_t>(i)) {
      found.push_back({static_cast<std::int64_t>(i), 0});
    }
    ++found.back().length;
  }
  return found;
}

void playLive(const std::vector<Tone>& log) {
  std::unique_ptr<platform::audio::LiveSpeaker> live = platform::audio::openLiveSpeaker();
  if (!live) {
    std::printf("live: no audio device here (the speaker is silent)\n");
    return;
  }
  platform::Millis base = platform::monotonicMillis() + 100;
  for (const Tone& tone : log) {
    platform::Millis at = base + (tone.at - log.front().at);
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(std::max(0.0, at - platform::monotonicMillis())));
    live->tone(at, tone.hz);
  }
  platform::audio::LiveFigures f = live->figures();
  std::printf(
      "live: latency %.1f ms (device %.1f ms), underruns %lld, late changes %lld, "
      "dropped %lld\n",
      f.latencyMs, f.deviceLatencyMs, static_cast<long long>(f.underruns),
      static_cast<long long>(f.lateEvents), static_cast<long long>(f.droppedEvents));
}

}  // namespace

int main(int argc, char** argv) {
  std::string path =
      (std::filesystem::temp_directory_path() / "gallows-sound-accuracy.wav").string();
  platform::headless::HeadlessPc machine;
  {
    std::unique_ptr<platform::audio::WavSpeaker> recorder =
        platform::audio::WavSpeaker::create(path);
    Both both(machine, *recorder);
    platform::pc.speaker = &both;
    platform::delay(1000);
    for (int game = 0; game < 5; ++game) bench::playGameSounds();
  }
  const std::vector<Tone>& log = machine.tones();
  std::vector<std::int16_t> samples = readSamples(path);
  auto position = [&](platform::Millis at) {
    return kRampSamples +
           static_cast<std::int64_t>(std::llround((at - log.front().at) * kSamplesPerMs));
  };

  // What should sound: stretches of tones with no silence between them.
  std::vector<Stretch> expected;
  int tones = 0;
  for (std::size_t i = 0; i + 1 < log.size(); ++i) {
    std::int64_t start = position(log[i].at), end = position(log[i + 1].at);
    if (log[i].hz == 0 || end == start) continue;
    ++tones;
    if (!expected.empty() && expected.back().start + expected.back().length == start) {
      expected.back().length += end - start;
    } else {
      expected.push_back({start, end - start});
    }
  }
  std::vector<Stretch> found = soundingStretches(samples);
  std::int64_t worstStart = 0, worstLength = 0;
  for (std::size_t i = 0; i < std::min(found.size(), expected.size()); ++i) {
    worstStart = std::max(worstStart, std::abs(found[i].start - expected[i].start));
    worstLength = std::max(worstLength, std::abs(found[i].length - expected[i].length));
  }

  // Each tone: every sample as the square wave from phase 0 says, and its frequency from edges.
  double worstHz = 0, worstRatio = 0, worstLongHz = 0;
  int measured = 0, mismatched = 0;
  for (std::size_t i = 0; i + 1 < log.size(); ++i) {
    std::int64_t start = position(log[i].at), end = position(log[i + 1].at);
    int hz = log[i].hz;
    if (hz == 0) continue;
    std::vector<std::int64_t> edges;
    for (std::int64_t n = start; n < end; ++n) {
      bool high = (2 * (n - start) * hz / kSampleRate) % 2 == 0;
      if (samples[n] != (high ? kLevel : -kLevel)) ++mismatched;
      if (n > start && (samples[n] > 0) != (samples[n - 1] > 0)) edges.push_back(n);
    }
    if (edges.size() < 2) continue;
    double measuredHz = (edges.size() - 1) * (kSampleRate / 2.0) / (edges.back() - edges.front());
    worstHz = std::max(worstHz, std::abs(measuredHz - hz));
    worstRatio = std::max(worstRatio, std::abs(measuredHz - hz) / hz);
    if (end - start >= 25 * kSamplesPerMs)
      worstLongHz = std::max(worstLongHz, std::abs(measuredHz - hz));
    ++measured;
  }

  std::printf("wav: %zu samples (%.1f s), %d tones, %zu sounding stretches found, %zu expected\n",
              samples.size(), samples.size() / double(kSampleRate), tones, found.size(),
              expected.size());
  std::printf("wav: largest error of a stretch's start %lld samples, of its length %lld samples\n",
              static_cast<long long>(worstStart), static_cast<long long>(worstLength));
  std::printf("wav: samples off the ideal square wave: %d\n", mismatched);
  std::printf(
      "wav: largest frequency error from edges, over %d tones with two edges or more: "
      "%.2f Hz (%.3f %%)\n",
      measured, worstHz, 100 * worstRatio);
  std::printf("wav: largest frequency error from edges over tones of 25 ms or more: %.2f Hz\n",
              worstLongHz);
  std::filesystem::remove(path);
  if (argc > 1 && std::string(argv[1]) == "--live") playLive(log);
  return found.size() == expected.size() && worstStart == 0 && worstLength == 0 && mismatched == 0
             ? 0
             : 1;
}
