#include "platform/audio/live_speaker.hpp"

#include <portaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <span>
#include <thread>

#include "platform/audio/spsc_ring.hpp"
#include "platform/audio/stderr_mute.hpp"
#include "platform/audio/timeline_map.hpp"
#include "platform/audio/tone_renderer.hpp"
#include "platform/monotonic.hpp"

namespace platform::audio {

namespace {

constexpr double kLatencyMs = 30;
constexpr unsigned long kFramesPerBuffer = 5 * kSamplesPerMs;
// The callback needs a buffer and the fade-in's look-ahead in hand, with room for the program
// thread to be scheduled late.
constexpr double kMinMarginMs = 12;
// Drift further than this between the device and the monotonic clock moves the map at the next
// silence.
constexpr std::int64_t kDriftTolerance = 10 * kSamplesPerMs;
constexpr Millis kDrainLimitMs = 150;

class PortAudioSpeaker final : public LiveSpeaker {
 public:
  bool start();
  ~PortAudioSpeaker() override;

  void tone(Millis at, int hz) override;
  LiveFigures figures() const override;

  // The device's callback thread.
  void fill(std::span<std::int16_t> out, bool underflow);

 private:
  void drain();

  // First in, last out: the libraries may print for as long as they are loaded and running.
  StderrMute mute_;
  bool initialised_ = false;
  PaStream* stream_ = nullptr;
  double outputLatencyMs_ = 0;
  std::int64_t margin_ = 0;  // how far ahead of the callback a stamp is placed, in samples

  // The program thread's side.
  TimelineMap map_{kDriftTolerance};
  ToneEvent last_{};
  std::int64_t dropped_ = 0;

  // Shared with the callback.
  SpscRing<ToneEvent, 4096> ring_;
  std::atomic<std::int64_t> rendered_{0};
  std::atomic<std::int64_t> underruns_{0};
  std::atomic<std::int64_t> late_{0};

  // The callback's own.
  ToneRenderer renderer_;
};

int callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
             PaStreamCallbackFlags flags, void* speaker) {
  static_cast<PortAudioSpeaker*>(speaker)->fill({static_cast<std::int16_t*>(output), frames},
                                                (flags & paOutputUnderflow) != 0);
  return paContinue;
}

bool PortAudioSpeaker::start() {
  quietAudioLibraries();
  if (Pa_Initialize() != paNoError) return false;
  initialised_ = true;
  PaDeviceIndex device = Pa_GetDefaultOutputDevice();
  const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
  if (info == nullptr) return false;
  PaStreamParameters output{};
  output.device = device;
  output.channelCount = 1;
  output.sampleFormat = paInt16;
  output.suggestedLatency = info->defaultLowOutputLatency;
  if (Pa_OpenStream(&stream_, nullptr, &output, kSampleRate, kFramesPerBuffer, paClipOff, &callback,
                    this) != paNoError) {
    stream_ = nullptr;
    return false;
  }
  if (Pa_StartStream(stream_) != paNoError) {
    Pa_CloseStream(stream_);
    stream_ = nullptr;
    return false;
  }
  const PaStreamInfo* stream = Pa_GetStreamInfo(stream_);
  outputLatencyMs_ = stream != nullptr ? stream->outputLatency * 1000 : 0;
  margin_ = std::llround(std::max(kLatencyMs - outputLatencyMs_, kMinMarginMs) * kSamplesPerMs);
  return true;
}

PortAudioSpeaker::~PortAudioSpeaker() {
  if (stream_ != nullptr) drain();
  if (initialised_) Pa_Terminate();
}

// Plays what was stamped up to now and stops: a tone still sounding ends at once. A device that
// no longer takes samples is abandoned after a short wait.
void PortAudioSpeaker::drain() {
  if (last_.hz > 0) tone(monotonicMillis(), 0);
  std::int64_t end = last_.at + kRampSamples;
  Millis limit = monotonicMillis() + kDrainLimitMs;
  while (rendered_.load(std::memory_order_acquire) < end && monotonicMillis() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (rendered_.load(std::memory_order_acquire) >= end) {
    Pa_StopStream(stream_);
  } else {
    Pa_AbortStream(stream_);
  }
  Pa_CloseStream(stream_);
}

void PortAudioSpeaker::tone(Millis at, int hz) {
  last_ = map_.place(at, hz, rendered_.load(std::memory_order_acquire) + margin_);
  if (!ring_.push(last_)) ++dropped_;
}

LiveFigures PortAudioSpeaker::figures() const {
  return {outputLatencyMs_ + static_cast<double>(margin_) / kSamplesPerMs,
          underruns_.load(std::memory_order_relaxed), late_.load(std::memory_order_relaxed),
          dropped_};
}

void PortAudioSpeaker::fill(std::span<std::int16_t> out, bool underflow) {
  if (underflow) underruns_.fetch_add(1, std::memory_order_relaxed);
  renderer_.render(out, ring_);
  late_.store(renderer_.lateEvents(), std::memory_order_relaxed);
  rendered_.store(renderer_.position(), std::memory_order_release);
}

}  // namespace

std::unique_ptr<LiveSpeaker> openLiveSpeaker() {
  auto speaker = std::make_unique<PortAudioSpeaker>();
  if (!speaker->start()) return nullptr;
  return speaker;
}

}  // namespace platform::audio
