#include "app/window_library.h"
#include "cli/command_line.h"

int main(int argc, char* argv[]) {
  // The window is chosen before any application object exists, so the
  // command line needs no display and loads no GUI module.
  return quorbel::RunCommandLine(argc, argv, quorbel::RunWindowLibrary);
}
