#pragma once
#include <portaudio.h>

namespace platform::audio {

// The few PortAudio functions the live speaker calls, from the library loaded at run time: a
// program that plays no live sound never loads it (nor ALSA and JACK behind it), and one on a
// machine without it plays in silence.
struct PortAudioLibrary {
  decltype(&Pa_Initialize) initialize;
  decltype(&Pa_Terminate) terminate;
  decltype(&Pa_GetDefaultOutputDevice) defaultOutputDevice;
  decltype(&Pa_GetDeviceInfo) deviceInfo;
  decltype(&Pa_OpenStream) openStream;
  decltype(&Pa_StartStream) startStream;
  decltype(&Pa_StopStream) stopStream;
  decltype(&Pa_CloseStream) closeStream;
  decltype(&Pa_GetStreamInfo) streamInfo;
};

// Loads the library and quiets the ALSA and JACK it brings in (loading may print: the caller mutes
// standard error); null when it is not installed or lacks a function.
const PortAudioLibrary* loadPortAudio();
// Unloads it with the ALSA and JACK it brought in and gives their memory back: for when no
// device opened, so that a run without sound carries no audio weight. Nothing of it may be in use.
void unloadPortAudio();

}  // namespace platform::audio
