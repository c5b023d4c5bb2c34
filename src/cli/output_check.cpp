#include "cli/output_check.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "cli/command_line_phrases.h"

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
  std::cerr << kCommandLinePhrases.messagePrefix << Filled(kCommandLinePhrases.writeError, {std::strerror(reason)})
            << '\n';
}

}  // namespace quorbel
