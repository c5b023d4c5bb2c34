#pragma once

namespace quorbel {

// The exit status of the command line: 128 plus the signal after SIGHUP,
// SIGINT or SIGTERM.
enum ExitStatus : int {
  kAllReported = 0,
  kSomeFailed = 1,
  kUsageError = 2,
  kHungUp = 129,
  kInterrupted = 130,
  kTerminated = 143
};

constexpr bool EndedBySignal(ExitStatus status) {
  return status == kHungUp || status == kInterrupted || status == kTerminated;
}

}  // namespace quorbel
