#pragma once

namespace quorbel {

// Ctrl+C on the command line: the handler only raises a flag, which the
// command line's event pump turns into an Esc for the running search.
void InstallInterruptHandler();
bool InterruptRequested();

}  // namespace quorbel
