#include "cli/interrupt_flag.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string_view>

namespace quorbel {
namespace {

constexpr unsigned kSecondsToHonour = 1;

// Lock-free, so that the handler may set them and every thread may read them.
std::atomic<int> interruptSignal = 0;
std::atomic<bool> outputLineOpen = false;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
// Written once, before terminalKept is raised; read by the handler after.
int keptTerminal = -1;
termios keptSettings{};
std::atomic<bool> terminalKept = false;

// Only async-signal-safe calls here.
void EndInterrupted() {
  if (terminalKept.load()) tcsetattr(keptTerminal, TCSANOW, &keptSettings);
  const int signal = interruptSignal.load();
  const std::string_view message = InterruptMessage(signal);
  const ssize_t written = write(STDERR_FILENO, message.data(), message.size());
  (void)written;
  _exit(128 + signal);
}

// The second given to the run is over: the process ends, unless a line of
// the output is still being written, whose end is waited for a second more.
extern "C" void EndAfterItsSecond(int) {
  if (outputLineOpen.load()) {
    alarm(kSecondsToHonour);
    return;
  }
  EndInterrupted();
}

extern "C" void RaiseInterruptFlag(int signal) {
  // One test and set: of two signals on two threads at once, one ends the run.
  int down = 0;
  if (!interruptSignal.compare_exchange_strong(down, signal)) EndInterrupted();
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
  Install(SIGALRM, EndAfterItsSecond);
  Install(SIGHUP, RaiseInterruptFlag);
  Install(SIGINT, RaiseInterruptFlag);
  Install(SIGTERM, RaiseInterruptFlag);
}

bool InterruptRequested() { return interruptSignal.load() != 0; }

int InterruptSignal() { return interruptSignal.load(); }

void InterruptHonoured() { alarm(0); }

void MarkOutputLineOpen(bool open) { outputLineOpen.store(open); }

void RestoreTerminalAtSignalEnd(int file, const termios& settings) {
  keptTerminal = file;
  keptSettings = settings;
  terminalKept.store(true);
}

}  // namespace quorbel
