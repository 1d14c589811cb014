/*
 * Blocks the four ending signals in the calling thread, keeping the old mask in before_; the
 * destructor restores it, so any that arrived are then taken.
 */
#include "platform/end_signals.hpp"

#include <pthread.h>

#include <initializer_list>

namespace platform {

EndSignalsHeld::EndSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndSignalsHeld::~EndSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace platform
