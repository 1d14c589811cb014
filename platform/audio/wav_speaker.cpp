#include "platform/audio/wav_speaker.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>

#include "platform/end_signals.hpp"
#include "platform/types/printable.hpp"
#include "platform/types/program_end.hpp"

namespace platform::audio {

std::unique_ptr<WavSpeaker> WavSpeaker::create(const std::string& path, WavFile::Opened& opened) {
  std::unique_ptr<WavSpeaker> speaker(new WavSpeaker(path));
  opened = speaker->file_.create(path);
  if (opened != WavFile::Opened::created) return nullptr;
  return speaker;
}

namespace {

// The events not rendered yet and then, for a tone still sounding, its stop at its own stamp.
class Ending {
 public:
  Ending(const std::deque<ToneEvent>& events, ToneEvent last) : events_(events) {
    if (last.hz > 0) stop_ = ToneEvent{last.at, 0};
  }
  const ToneEvent* peek() const {
    if (next_ < events_.size()) return &events_[next_];
    return stop_ ? &*stop_ : nullptr;
  }
  void pop() {
    if (next_ < events_.size()) {
      ++next_;
    } else {
      stop_.reset();
    }
  }

 private:
  const std::deque<ToneEvent>& events_;
  std::size_t next_ = 0;
  std::optional<ToneEvent> stop_;
};

}  // namespace

WavSpeaker::~WavSpeaker() {
  finish();
}

std::string WavSpeaker::finish() {
  if (finished_) return failure();
  finished_ = true;
  if (stamped_) {
    if (last_.hz > 0) pending_.events.push_back({last_.at, 0});
    renderUntil(last_.at + kRampSamples);
  }
  file_.close();
  return failure();
}

std::string WavSpeaker::failure() const {
  if (file_.error() == 0) return {};
  return "cannot record the sound into " + printable(path_) + ": " + std::strerror(file_.error());
}

void WavSpeaker::tone(Millis at, int hz) {
  // The samples and the header that counts them change together: a signal that ends the program
  // waits until the file is whole again.
  EndSignalsHeld held;
  // Every earlier event is known, so the samples before this one's fade-in are final.
  last_ = map_.place(at, hz, kRampSamples);
  stamped_ = true;
  renderUntil(last_.at - kRampSamples);
  pending_.events.push_back(last_);
  markEnd();
  if (file_.error() != 0) throw ProgramEnd{1, failure()};
}

// Renders the ending the destructor would on a copy of the renderer, so the samples that stay
// are not touched.
void WavSpeaker::markEnd() {
  ToneRenderer renderer = renderer_;
  Ending source(pending_.events, last_);
  // Rendering stopped at the fade-in of the last change, so the ending is its fade-in and out.
  std::array<std::int16_t, 2 * kRampSamples> ending{};
  auto count = static_cast<std::size_t>(
      std::clamp<std::int64_t>(last_.at + kRampSamples - renderer.position(), 0, ending.size()));
  std::span<std::int16_t> samples(ending.data(), count);
  renderer.render(samples, source);
  file_.markEnd(samples);
}

void WavSpeaker::renderUntil(std::int64_t end) {
  std::array<std::int16_t, 4096> buffer;
  while (renderer_.position() < end) {
    auto count =
        static_cast<std::size_t>(std::min<std::int64_t>(end - renderer_.position(), buffer.size()));
    std::span<std::int16_t> chunk(buffer.data(), count);
    renderer_.render(chunk, pending_);
    file_.append(chunk);
  }
}

}  // namespace platform::audio
