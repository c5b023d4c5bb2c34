#pragma once

#include <csignal>

namespace quorbel {

// While it lives, SIGHUP, SIGINT and SIGTERM are blocked on the calling thread, so
// that a thread started meanwhile inherits the block: such threads leave the
// signals to the reading thread, whose waits they end.
class InterruptsBlocked {
 public:
  InterruptsBlocked();
  InterruptsBlocked(const InterruptsBlocked&) = delete;
  InterruptsBlocked& operator=(const InterruptsBlocked&) = delete;
  ~InterruptsBlocked();

 private:
  sigset_t before_;
};

}  // namespace quorbel
