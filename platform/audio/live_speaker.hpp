#pragma once
#include <cstdint>
#include <memory>

#include "platform/device.hpp"

namespace platform::audio {

// How the live speaker has fared so far.
struct LiveFigures {
  double latencyMs = 0;            // from a stamp on the monotonic clock to the device's output
  double deviceLatencyMs = 0;      // the part of it the device's own buffers take
  std::int64_t underruns = 0;      // buffers the device ran dry on
  std::int64_t lateEvents = 0;     // changes that reached the callback after their own sample
  std::int64_t droppedEvents = 0;  // changes lost to a full ring: the device had stopped
};

// The speaker on the machine's audio device through PortAudio: each tone sounds a fixed latency
// after its stamp on the monotonic clock, rendered by the device's own callback.
class LiveSpeaker : public Speaker {
 public:
  virtual LiveFigures figures() const = 0;
};

// Null when there is no audio device or it cannot be started; the libraries print nothing.
std::unique_ptr<LiveSpeaker> openLiveSpeaker();

}  // namespace platform::audio
