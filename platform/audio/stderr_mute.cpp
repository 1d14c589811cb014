#include "platform/audio/stderr_mute.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace platform::audio {

namespace {

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void quietJack(const char*) {}

}  // namespace

StderrMute::StderrMute() {
  std::fflush(stderr);
  int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
  if (saved_ >= 0) ::dup2(sink, 2);
  ::close(sink);
}

StderrMute::~StderrMute() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, 2);
  ::close(saved_);
}

void quietAudioLibraries(void* library) {
  // Looked up rather than linked: they are whatever PortAudio itself brought in. Looked up through
  // its handle, as a lookup from the program itself would pin them in memory for good.
  using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* set = ::dlsym(library, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(AlsaHandler)>(set)(&quietAlsa);
  }
  using JackHandler = void (*)(const char*);
  for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
    if (void* set = ::dlsym(library, name)) {
      reinterpret_cast<void (*)(JackHandler)>(set)(&quietJack);
    }
  }
}

}  // namespace platform::audio
