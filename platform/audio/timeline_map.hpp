#pragma once
#include <cstdint>
#include <limits>

#include "platform/audio/tone_renderer.hpp"
#include "platform/device.hpp"

namespace platform::audio {

// Places the PC's timeline stamps on a sink's sample positions. The map is one fixed offset for
// as long as it can be, so every tone keeps its exact length in samples. A live sink offers,
// with each stamp, where the device would want it now; when a tone starts after a silence and
// the fixed map has drifted further than `tolerance` from that, the map moves to it, absorbing
// the drift between the device's clock and the monotonic clock where no tone is cut.
class TimelineMap {
 public:
  static constexpr std::int64_t kNeverMove = std::numeric_limits<std::int64_t>::max();
  // A silence at least this long lets the map move.
  static constexpr Millis kMoveAfterSilenceMs = 20;

  explicit TimelineMap(std::int64_t tolerance) : tolerance_(tolerance) {}

  // The sample position of a speaker change; positions never go back.
  ToneEvent place(Millis at, int hz, std::int64_t wanted);

 private:
  std::int64_t tolerance_;
  bool anchored_ = false;
  Millis anchorMs_ = 0;
  std::int64_t anchorSample_ = 0;
  std::int64_t last_ = 0;
  bool sounding_ = false;
  Millis silentSince_ = 0;
};

}  // namespace platform::audio
