#include "cli/interrupt_flag.h"

#include <atomic>
#include <csignal>

namespace quorbel {
namespace {

// Lock-free, so that the handler may set it and every thread may read it.
std::atomic<int> interruptSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RaiseInterruptFlag(int signal) { interruptSignal.store(signal); }

}  // namespace

void InstallInterruptHandler() {
  // No SA_RESTART: a read of standard input that waits for the next number
  // returns, so the interrupt is seen there too.
  struct sigaction action {};
  action.sa_handler = RaiseInterruptFlag;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool InterruptRequested() { return interruptSignal.load() != 0; }

int InterruptSignal() { return interruptSignal.load(); }

}  // namespace quorbel
