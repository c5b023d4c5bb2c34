#pragma once

namespace quorbel {

// Ctrl+C on the command line: the handler raises a flag, which the command
// line's event pump turns into an Esc for the running search. A step that
// does not look at it gets a second to end; then, or at a second Ctrl+C, the
// handler ends the process itself with status 130.
void InstallInterruptHandler();
bool InterruptRequested();
// The run has seen the interrupt and ends by itself.
void InterruptHonoured();

}  // namespace quorbel
