#pragma once

namespace quorbel {

// Ctrl+C (SIGINT) and SIGTERM on the command line: the handler only raises a
// flag, which the command line's event pump turns into an Esc for every
// running search and which every worker and every wait looks at.
void InstallInterruptHandler();
bool InterruptRequested();
// The signal that raised the flag, 0 while it is down.
int InterruptSignal();

}  // namespace quorbel
