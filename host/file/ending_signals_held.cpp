// SPDX-License-Identifier: MIT
#include "gridkit/host/file/ending_signals_held.h"

#include <pthread.h>

#include <initializer_list>

namespace gridkit::host {

// Adds the three signals to the thread's current mask and saves the whole previous mask in
// previous_.
EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : {SIGINT, SIGTERM, SIGHUP})
    sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
  // Restores the saved mask, so signals blocked before stay blocked and held ones are delivered
  // now.
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace gridkit::host
