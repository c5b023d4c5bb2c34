/*
 * Opens the window by loading a shared library at run time and calling its one entry, whose return
 * value becomes the exit status.
 */
#include "app/window_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "app/window_main.h"
#include "factorization/module_path.h"

namespace quorbel {

int RunWindowLibrary(int argc, char* argv[], const char* number) {
  const std::filesystem::path library = ModulePath(QUORBEL_WINDOW_LIBRARY);
  // Never closed: Qt's threads and exit handlers may still run its code.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  using RunWindow = decltype(&quorbel_run_window);
  // When dlopen fails, dlsym is not called, so dlerror below still gives the reason for the failed
  // load.
  const auto run = handle == nullptr ? nullptr : reinterpret_cast<RunWindow>(dlsym(handle, "quorbel_run_window"));
  if (run == nullptr) {
    std::cerr << "quorbel: cannot open the window: " << dlerror() << '\n';
    return 1;
  }
  return run(argc, argv, number);
}

}  // namespace quorbel
