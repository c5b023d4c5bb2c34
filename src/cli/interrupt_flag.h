#pragma once

namespace quorbel {

// Ctrl+C (SIGINT) and SIGTERM on the command line: the handler raises a
// flag, which the command line's event pump turns into an Esc for every
// running search and which every worker and every wait looks at. A step that
// does not look at it gets a second to end; then, or at a second signal, the
// handler ends the process itself with status 128 plus the signal.
void InstallInterruptHandler();
bool InterruptRequested();
// The signal that raised the flag, 0 while it is down.
int InterruptSignal();
// The run has seen the interrupt and ends by itself.
void InterruptHonoured();

}  // namespace quorbel
