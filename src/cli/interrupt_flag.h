#pragma once

#include <csignal>
#include <string_view>

#include "cli/command_line_phrases.h"
#include "pump/event_pump.h"

struct termios;

namespace quorbel {

// Ctrl+C (SIGINT), SIGTERM and SIGHUP (a terminal that went away, told as
// SIGTERM is) on the command line: the handler raises a flag, which the
// command line's event pump turns into an Esc for every running search and
// which every worker and every wait looks at. A step that does not look at
// it gets a second to end; then (once no line of the output is part
// written), or at a second signal, the handler ends the process itself with
// status 128 plus the signal.
void InstallInterruptHandler();
bool InterruptRequested();
// The signal that raised the flag, 0 while it is down.
int InterruptSignal();
// The run has seen the interrupt and ends by itself.
void InterruptHonoured();
// Whether the output holds part of a line that a write is still finishing:
// the end after the second waits for it, so that the line stays whole.
void MarkOutputLineOpen(bool open);
// The terminal settings that an end by the handler puts back on file: those
// found before line editing changed them, which the end would otherwise
// leave without echo and read key by key. Called once, before the change.
void RestoreTerminalAtSignalEnd(int file, const termios& settings);
// What standard error is told when a signal ends the run: a whole phrase,
// so that the signal handler may write it too.
inline std::string_view InterruptMessage(int signal) {
  return signal == SIGINT ? kCommandLinePhrases.interrupted : kCommandLinePhrases.terminated;
}

// The command line's event pump: it turns an interrupt into Esc, and so does
// the turn past a budget when one is given.
class InterruptPump final : public EventPump {
 public:
  explicit InterruptPump(bool& cancelled, long long turnBudget = 0) : cancelled_(cancelled), turnBudget_(turnBudget) {}
  void Turn() override {
    if (InterruptRequested() || (turnBudget_ > 0 && ++turns_ > turnBudget_)) cancelled_ = true;
  }

 private:
  bool& cancelled_;
  long long turnBudget_;
  long long turns_ = 0;
};

}  // namespace quorbel
