#include "cli/interrupt_flag.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string_view>

namespace quorbel {
namespace {

constexpr unsigned kSecondsToHonour = 1;

// Lock-free, so that the handler may set it and every thread may read it.
std::atomic<int> interruptSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free);

// Only async-signal-safe calls here.
extern "C" void EndInterrupted(int) {
  const int signal = interruptSignal.load();
  const std::string_view message = InterruptMessage(signal);
  const ssize_t written = write(STDERR_FILENO, message.data(), message.size());
  (void)written;
  _exit(128 + (signal == SIGTERM ? SIGTERM : SIGINT));
}

extern "C" void RaiseInterruptFlag(int signal) {
  if (interruptSignal.load() != 0) EndInterrupted(signal);
  interruptSignal.store(signal);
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
  Install(SIGTERM, RaiseInterruptFlag);
}

bool InterruptRequested() { return interruptSignal.load() != 0; }

int InterruptSignal() { return interruptSignal.load(); }

void InterruptHonoured() { alarm(0); }

}  // namespace quorbel
