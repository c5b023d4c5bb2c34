#pragma once

namespace quorbel {

// Loads the window library from the program's module folder (ModulePath)
// and opens the window, factoring number there when it is not null; 1 with
// a message on standard error when the library cannot be loaded.
int RunWindowLibrary(int argc, char* argv[], const char* number);

}  // namespace quorbel
