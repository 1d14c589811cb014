#pragma once

namespace platform::audio {

// Points file descriptor 2 at /dev/null for its lifetime, so that nothing the audio libraries
// print (PortAudio, ALSA, JACK, from any of their threads) reaches the terminal; then gives the
// old descriptor back.
class StderrMute {
 public:
  StderrMute();
  ~StderrMute();
  StderrMute(const StderrMute&) = delete;
  StderrMute& operator=(const StderrMute&) = delete;

 private:
  int saved_ = -1;
};

// Gives ALSA and JACK message handlers that print nothing, where the loaded `library` brought
// them in.
void quietAudioLibraries(void* library);

}  // namespace platform::audio
