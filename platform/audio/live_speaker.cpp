#include "platform/audio/live_speaker.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <span>
#include <thread>

#include "platform/audio/portaudio_library.hpp"
#include "platform/audio/spsc_ring.hpp"
#include "platform/audio/stderr_mute.hpp"
#include "platform/audio/timeline_map.hpp"
#include "platform/audio/tone_renderer.hpp"
#include "platform/end_signals.hpp"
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

// What the program thread and the device's callback share, apart from the speaker so that it
// can outlive a stream that had to be abandoned.
struct Playback {
  // The callback's thread: no lock, allocation or system call.
  void fill(std::span<std::int16_t> out, bool underflow) {
    if (underflow) underruns.fetch_add(1, std::memory_order_relaxed);
    renderer.render(out, ring);
    late.store(renderer.lateEvents(), std::memory_order_relaxed);
    rendered.store(renderer.position(), std::memory_order_release);
  }

  SpscRing<ToneEvent, 4096> ring;
  std::atomic<std::int64_t> rendered{0};
  std::atomic<std::int64_t> underruns{0};
  std::atomic<std::int64_t> late{0};
  ToneRenderer renderer;  // the callback's own
};

int callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
             PaStreamCallbackFlags flags, void* playback) {
  static_cast<Playback*>(playback)->fill({static_cast<std::int16_t*>(output), frames},
                                         (flags & paOutputUnderflow) != 0);
  return paContinue;
}

class PortAudioSpeaker final : public LiveSpeaker {
 public:
  bool start();
  ~PortAudioSpeaker() override;

  void tone(Millis at, int hz) override;
  LiveFigures figures() const override;

 private:
  bool drain();

  // First in, last out: the libraries may print for as long as they are loaded and running.
  StderrMute mute_;
  const PortAudioLibrary* pa_ = nullptr;
  bool initialised_ = false;
  PaStream* stream_ = nullptr;
  double outputLatencyMs_ = 0;
  std::int64_t margin_ = 0;  // how far ahead of the callback a stamp is placed, in samples
  std::unique_ptr<Playback> playback_ = std::make_unique<Playback>();

  // The program thread's own.
  TimelineMap map_{kDriftTolerance};
  ToneEvent last_{};
  std::int64_t dropped_ = 0;
};

bool PortAudioSpeaker::start() {
  pa_ = loadPortAudio();
  if (pa_ == nullptr) return false;
  if (pa_->initialize() != paNoError) return false;
  initialised_ = true;
  PaDeviceIndex device = pa_->defaultOutputDevice();
  const PaDeviceInfo* info = device == paNoDevice ? nullptr : pa_->deviceInfo(device);
  if (info == nullptr) return false;
  PaStreamParameters output{};
  output.device = device;
  output.channelCount = 1;
  output.sampleFormat = paInt16;
  output.suggestedLatency = info->defaultLowOutputLatency;
  if (pa_->openStream(&stream_, nullptr, &output, kSampleRate, kFramesPerBuffer, paClipOff,
                      &callback, playback_.get()) != paNoError) {
    stream_ = nullptr;
    return false;
  }
  if (pa_->startStream(stream_) != paNoError) {
    pa_->closeStream(stream_);
    stream_ = nullptr;
    return false;
  }
  const PaStreamInfo* stream = pa_->streamInfo(stream_);
  outputLatencyMs_ = stream != nullptr ? stream->outputLatency * 1000 : 0;
  margin_ = std::llround(std::max(kLatencyMs - outputLatencyMs_, kMinMarginMs) * kSamplesPerMs);
  return true;
}

PortAudioSpeaker::~PortAudioSpeaker() {
  if (stream_ != nullptr && !drain()) {
    playback_.release();  // the abandoned stream may still call back into it
    return;
  }
  if (stream_ != nullptr) pa_->closeStream(stream_);
  if (initialised_) pa_->terminate();
  // No device opened: nothing of the libraries runs any more.
  if (stream_ == nullptr) unloadPortAudio();
}

// Plays what was stamped up to now and stops: a tone still sounding ends at once. False when the
// device no longer takes samples: the stream is then left as it is, since stopping it can wait
// forever (a sound server that went away), and the program is ending anyway.
bool PortAudioSpeaker::drain() {
  if (last_.hz > 0) tone(monotonicMillis(), 0);
  std::int64_t end = last_.at + kRampSamples;
  Millis limit = monotonicMillis() + kDrainLimitMs;
  while (playback_->rendered.load(std::memory_order_acquire) < end) {
    if (monotonicMillis() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  pa_->stopStream(stream_);
  return true;
}

void PortAudioSpeaker::tone(Millis at, int hz) {
  last_ = map_.place(at, hz, playback_->rendered.load(std::memory_order_acquire) + margin_);
  if (!playback_->ring.push(last_)) ++dropped_;
}

LiveFigures PortAudioSpeaker::figures() const {
  return {outputLatencyMs_ + static_cast<double>(margin_) / kSamplesPerMs, outputLatencyMs_,
          playback_->underruns.load(std::memory_order_relaxed),
          playback_->late.load(std::memory_order_relaxed), dropped_};
}

}  // namespace

std::unique_ptr<LiveSpeaker> openLiveSpeaker() {
  // The audio libraries' threads start with the ending signals held, so the program's own
  // thread takes them and a save it holds them back for finishes first.
  EndSignalsHeld held;
  auto speaker = std::make_unique<PortAudioSpeaker>();
  if (!speaker->start()) return nullptr;
  return speaker;
}

}  // namespace platform::audio
