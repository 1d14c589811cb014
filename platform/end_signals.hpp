#pragma once
#include <signal.h>

namespace platform {

// While it lives, the signals that end the program (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT) wait in
// the calling thread and are taken as it ends; a thread started meanwhile keeps them held for
// good, so that only the program's own thread ever takes them.
class EndSignalsHeld {
 public:
  EndSignalsHeld();
  ~EndSignalsHeld();
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

}  // namespace platform
