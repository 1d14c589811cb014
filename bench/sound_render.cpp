// The tone renderer's speed: a game's sounds rendered again and again in the live callback's
// buffers of 240 samples.
#include <chrono>
#include <cstdio>
#include <deque>
#include <vector>

#include "bench/sound_script.hpp"
#include "platform/audio/tone_renderer.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

// Holds the tone events in time order. peek gives the next event, or null once the queue is empty,
// and pop drops it.
struct Events {
  std::deque<platform::audio::ToneEvent> queue;
  const platform::audio::ToneEvent* peek() const {
    return queue.empty() ? nullptr : &queue.front();
  }
  void pop() { queue.pop_front(); }
};

}  // namespace

int main() {
  using namespace platform::audio;
  platform::headless::HeadlessPc machine;
  bench::playGameSounds();
  std::deque<ToneEvent> events;
  for (const auto& tone : machine.tones()) {
    // Turns each tone's start time in milliseconds into a sample position, truncated toward zero.
    events.push_back({static_cast<std::int64_t>(tone.at * kSamplesPerMs), tone.hz});
  }
  // Needs at least one recorded tone. Rendering runs past the last tone's start by the ramp
  // length.
  std::int64_t length = events.back().at + kRampSamples;

  constexpr int kRounds = 20;
  std::vector<std::int16_t> buffer(240);
  long long checksum = 0;
  auto begin = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    // Each round gets a fresh copy of the events and a new renderer, so every round renders the
    // same sound from its start.
    Events source{events};
    ToneRenderer renderer;
    while (renderer.position() < length) {
      renderer.render(buffer, source);
      checksum += buffer[17];
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  // Counts only the sound's length. The last buffer of a round can render up to 239 samples past
  // it.
  double samples = static_cast<double>(length) * kRounds;
  std::printf(
      "rendered %.0f samples (%.0f s of sound) in %.3f s: %.1f million samples/s, "
      "%.0f times real time (checksum %lld)\n",
      samples, samples / kSampleRate, seconds, samples / seconds / 1e6,
      samples / kSampleRate / seconds, checksum);
}
