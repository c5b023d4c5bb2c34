// Preloaded into the program: on every thread but the first, allocation
// with new fails once QUORBEL_WORKER_ALLOCATIONS of them (0 when it is not
// set) have been made there, and from then on, as when memory runs short
// and stays short; QUORBEL_ONE_FAILURE set makes only that one fail.
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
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

}  // namespace

void* operator new(std::size_t bytes) {
  if (Refused()) throw std::bad_alloc();
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
