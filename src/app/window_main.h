#pragma once

// The entry of the window library, which main() loads only to open the
// window, so that the command line never loads Qt's GUI modules.
extern "C" __attribute__((visibility("default"))) int quorbel_run_window(int argc, char* argv[]);
