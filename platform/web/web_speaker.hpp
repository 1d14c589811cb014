#pragma once
#include <optional>

#include "platform/audio/note_schedule.hpp"
#include "platform/audio/timeline_map.hpp"
#include "platform/device.hpp"

namespace platform::web {

// The speaker as the page's audio oscillators: each tone a square wave scheduled on the audio
// clock a fixed latency after its stamp, with the tone renderer's fades. Until the browser lets
// sound play (after the first key), the tones are dropped and the program keeps its pace.
class WebSpeaker final : public Speaker {
 public:
  explicit WebSpeaker(bool on) : on_(on) {}
  void tone(Millis at, int hz) override;

 private:
  bool on_;
  std::optional<audio::TimelineMap> map_;  // from the first tone the audio clock could take
  audio::NoteSchedule schedule_;
};

}  // namespace platform::web
