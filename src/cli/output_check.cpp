#include "cli/output_check.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace quorbel {

bool StandardOutputWritten() {
  if (std::cout) {
    // A write that failed earlier has left its errno; this flush may set one.
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
  }
  TellWriteFailure(errno != 0 ? errno : EIO);
  return false;
}

void TellWriteFailure(int reason) {
  if (reason == EPIPE) {
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
  }
  std::cerr << "quorbel: write error: " << std::strerror(reason) << '\n';
}

}  // namespace quorbel
