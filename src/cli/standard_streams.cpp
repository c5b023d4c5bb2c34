#include "cli/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorbel {

bool ReserveClosedStandardStreams() {
  bool inputClosed = false;
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: this one, as those below it are open.
    if (open("/dev/null", O_RDONLY) != descriptor) continue;
    if (descriptor == STDIN_FILENO) inputClosed = true;
  }
  return inputClosed;
}

}  // namespace quorbel
