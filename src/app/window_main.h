#pragma once

// The entry of the window library, which main() loads only to open the
// window, so that the command line never loads Qt's GUI modules.
// main() looks the entry up by this name with dlsym. argv holds Qt's
// arguments only; number, when not null, is factored as the window opens.
extern "C" __attribute__((visibility("default"))) int quorbel_run_window(  // NOLINT(readability-identifier-naming)
    int argc, char* argv[], const char* number);
