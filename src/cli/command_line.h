#pragma once

#include <functional>

namespace quorbel {

// Opens the window with Qt's arguments (argv[argc] is null) and, when
// number is not null, factors it there; returns the exit status.
using WindowOpener = std::function<int(int argc, char* argv[], const char* number)>;

// Reads the program's arguments and runs what they ask: --help, --version,
// --report or --factors here, on no application object and without a
// display; otherwise the window through openWindow, with Qt's own window
// options and at most one NUMBER. Returns the exit status, 2 for a usage
// error.
int RunCommandLine(int argc, char* argv[], const WindowOpener& openWindow);

}  // namespace quorbel
