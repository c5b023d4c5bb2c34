#pragma once

namespace quorbel {

// The command-line modes (--help, --version, --report), on a core
// application without a display. Returns the exit status.
int RunCommandLine(int argc, char* argv[]);

}  // namespace quorbel
