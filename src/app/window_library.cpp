#include "app/window_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/window_main.h"

namespace quorbel {

int RunWindowLibrary(int argc, char* argv[], const char* number) {
  // The library's place relative to the program's own, the same in the
  // build tree and wherever the program is installed.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path library = program.parent_path() / QUORBEL_WINDOW_LIBRARY;
  // Never closed: Qt's threads and exit handlers may still run its code.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  using RunWindow = decltype(&quorbel_run_window);
  const auto run = handle == nullptr ? nullptr : reinterpret_cast<RunWindow>(dlsym(handle, "quorbel_run_window"));
  if (run == nullptr) {
    std::cerr << "quorbel: cannot open the window: " << dlerror() << '\n';
    return 1;
  }
  return run(argc, argv, number);
}

}  // namespace quorbel
