/*
 * Saves the calling thread's signal mask around a temporary block.
 */
#include "cli/interrupts_blocked.h"

#include <pthread.h>

namespace quorbel {

InterruptsBlocked::InterruptsBlocked() : before_() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGHUP);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, &before_);
}

// Restoring the whole mask keeps blocked any signal blocked before.
InterruptsBlocked::~InterruptsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace quorbel
