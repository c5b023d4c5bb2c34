// Preloaded into the program: no anonymous mapping that reserves no swap,
// the kind the factoring library's stack is made of, can be had, as under a
// tight memory limit.
#include <dlfcn.h>
#include <sys/mman.h>

#include <cerrno>

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int descriptor, off_t offset) {
  if ((flags & MAP_ANONYMOUS) != 0 && (flags & MAP_NORESERVE) != 0) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  using Map = void* (*)(void*, size_t, int, int, int, off_t);
  static const auto libraryMmap = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "mmap"));
  return libraryMmap(address, length, protection, flags, descriptor, offset);
}
