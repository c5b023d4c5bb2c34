#include "app/window_library.h"
#include "cli/command_line.h"
#include "cli/window_arguments.h"

int main(int argc, char* argv[]) {
  // Decided before any application object exists, so the command line needs
  // no display and loads no GUI module.
  if (!quorbel::OnlyWindowArguments(argc, argv)) return quorbel::RunCommandLine(argc, argv);
  return quorbel::RunWindowLibrary(argc, argv);
}
