#include "platform/audio/portaudio_library.hpp"

#include <dlfcn.h>

namespace platform::audio {

namespace {

template <typename F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(::dlsym(library, name));
  return function != nullptr;
}

const PortAudioLibrary* load() {
  // The runtime package's name for it: the development link libportaudio.so may be absent.
  // Global, so that the ALSA and JACK it brings in can be found and told to keep quiet.
  void* library = ::dlopen("libportaudio.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return nullptr;
  static PortAudioLibrary pa;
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
    ::dlclose(library);
    return nullptr;
  }
  return &pa;
}

}  // namespace

const PortAudioLibrary* portAudio() {
  static const PortAudioLibrary* library = load();
  return library;
}

}  // namespace platform::audio
