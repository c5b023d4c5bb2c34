#include "cli/interrupt_flag.h"

#include <csignal>

namespace quorbel {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void RaiseInterruptFlag(int) { interrupted = 1; }

}  // namespace

void InstallInterruptHandler() {
  // No SA_RESTART: a read of standard input that waits for the next number
  // returns, so the interrupt is seen there too.
  struct sigaction action {};
  action.sa_handler = RaiseInterruptFlag;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
}

bool InterruptRequested() { return interrupted != 0; }

}  // namespace quorbel
