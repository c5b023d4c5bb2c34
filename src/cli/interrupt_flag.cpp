#include "cli/interrupt_flag.h"

#include <unistd.h>

#include <csignal>

namespace quorbel {
namespace {

constexpr unsigned kSecondsToHonour = 1;

volatile std::sig_atomic_t interrupted = 0;

// Only async-signal-safe calls here.
extern "C" void EndInterrupted(int) {
  constexpr char kMessage[] = "quorbel: interrupted\n";
  const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)written;
  _exit(130);
}

extern "C" void RaiseInterruptFlag(int signal) {
  if (interrupted != 0) EndInterrupted(signal);
  interrupted = 1;
  alarm(kSecondsToHonour);
}

void Install(int signal, void (*handler)(int)) {
  // No SA_RESTART: a read of standard input that waits for the next number
  // returns, so the interrupt is seen there too.
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallInterruptHandler() {
  Install(SIGALRM, EndInterrupted);
  Install(SIGINT, RaiseInterruptFlag);
}

bool InterruptRequested() { return interrupted != 0; }

void InterruptHonoured() { alarm(0); }

}  // namespace quorbel
