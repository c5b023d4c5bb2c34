#pragma once

namespace quorbel {

// The exit status of the command line: 128 plus the signal after SIGINT or SIGTERM.
enum ExitStatus : int { kAllReported = 0, kSomeFailed = 1, kUsageError = 2, kInterrupted = 130, kTerminated = 143 };

}  // namespace quorbel
