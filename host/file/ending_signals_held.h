// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// While one lives, the signals that end a process on request (SIGINT,
/// SIGTERM, SIGHUP) wait in the calling thread and arrive when it goes. A
/// writer whose library creates a temporary file and unlinks it a moment
/// later holds them across that call: a Ctrl-C in between would leave the
/// file behind, since a signal handler cannot know its name.
class GRIDKIT_HOST_EXPORT EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace gridkit::host
