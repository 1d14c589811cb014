#include "platform/audio/sinks.hpp"

namespace platform::audio {

namespace {

class Silence final : public Speaker {
 public:
  void tone(Millis, int) override {}
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker(std::string_view) {
  return std::make_unique<Silence>();
}

}  // namespace platform::audio
