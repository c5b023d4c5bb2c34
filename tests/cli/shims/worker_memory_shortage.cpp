// Preloaded into the program: on every thread but the first, allocation
// fails once QUORBEL_WORKER_ALLOCATIONS of them (0 when it is not set) have
// been made there, and from then on, as when memory runs short and stays
// short; QUORBEL_ONE_FAILURE set makes only that one fail. Both operator
// new and malloc are taken over: a program with the C++ runtime linked in
// keeps its own operator new, which takes its memory from malloc, and one
// allocation by new is counted once.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

bool Refused() {
  if (syscall(SYS_gettid) == getpid()) return false;
  static const long allowed =
      std::getenv("QUORBEL_WORKER_ALLOCATIONS") ? std::atol(std::getenv("QUORBEL_WORKER_ALLOCATIONS")) : 0;
  static const bool once = std::getenv("QUORBEL_ONE_FAILURE") != nullptr;
  static std::atomic<long> made = 0;
  const long count = made.fetch_add(1);
  return once ? count == allowed : count >= allowed;
}

// Set while this operator new takes its memory from malloc.
thread_local bool inNew = false;

using Allocate = void* (*)(std::size_t);

void* NextMalloc(std::size_t bytes) {
  static const auto next = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "malloc"));
  return next(bytes);
}

}  // namespace

extern "C" void* malloc(std::size_t bytes) {
  if (!inNew && Refused()) {
    errno = ENOMEM;
    return nullptr;
  }
  return NextMalloc(bytes);
}

void* operator new(std::size_t bytes) {
  if (Refused()) throw std::bad_alloc();
  inNew = true;
  void* const memory = std::malloc(bytes == 0 ? 1 : bytes);
  inNew = false;
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
