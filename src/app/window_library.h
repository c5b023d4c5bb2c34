#pragma once

namespace quorbel {

// Loads the window library from the program's module folder (ModulePath)
// and opens the window; 1 with a message on standard error when it cannot
// be loaded.
int RunWindowLibrary(int argc, char* argv[]);

}  // namespace quorbel
