#include "platform/audio/portaudio_library.hpp"

#include <dlfcn.h>
#include <malloc.h>

#include "platform/audio/stderr_mute.hpp"

namespace platform::audio {

namespace {

template <typename F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(::dlsym(library, name));
  return function != nullptr;
}

void* library = nullptr;
PortAudioLibrary pa;

#if defined(__SANITIZE_ADDRESS__)
// What the audio libraries keep for their whole life would show as leaks of a module no longer
// there, so the sanitizer's build keeps them loaded.
constexpr bool kUnloads = false;
#else
constexpr bool kUnloads = true;
#endif

}  // namespace

const PortAudioLibrary* loadPortAudio() {
  if (library != nullptr) return &pa;
  // The runtime package's name for it: the development link libportaudio.so may be absent.
  // Global, so that the ALSA and JACK it brings in can be found and told to keep quiet.
  library = ::dlopen("libportaudio.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return nullptr;
  bool complete = find(library, "Pa_Initialize", pa.initialize) &&
                  find(library, "Pa_Terminate", pa.terminate) &&
                  find(library, "Pa_GetDefaultOutputDevice", pa.defaultOutputDevice) &&
                  find(library, "Pa_GetDeviceInfo", pa.deviceInfo) &&
                  find(library, "Pa_OpenStream", pa.openStream) &&
                  find(library, "Pa_StartStream", pa.startStream) &&
                  find(library, "Pa_StopStream", pa.stopStream) &&
                  find(library, "Pa_CloseStream", pa.closeStream) &&
                  find(library, "Pa_GetStreamInfo", pa.streamInfo);
  if (!complete) {
    unloadPortAudio();
    return nullptr;
  }
  quietAudioLibraries(library);
  return &pa;
}

void unloadPortAudio() {
  if (library == nullptr) return;
  if (kUnloads) ::dlclose(library);
  library = nullptr;
  pa = PortAudioLibrary{};
  // What the libraries allocated while they looked for a device.
  ::malloc_trim(0);
}

}  // namespace platform::audio
