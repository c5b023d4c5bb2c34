// Preloaded into the program: the factoring library makes the PARI stacks of
// only as many worker threads as QUORBEL_PARI_STACKS says (none when it is
// not set) and raises its out-of-memory error for the rest, as it does under
// a tight memory limit.
#include <dlfcn.h>
#include <pari/pari.h>

#include <atomic>
#include <cstdlib>

extern "C" void pari_thread_alloc(pari_thread* thread, size_t bytes, GEN argument) {
  static std::atomic<long> made = 0;
  const char* allowed = std::getenv("QUORBEL_PARI_STACKS");
  if (made.fetch_add(1) >= (allowed ? std::atol(allowed) : 0)) pari_err(e_MEM);
  using Alloc = void (*)(pari_thread*, size_t, GEN);
  static const auto next = reinterpret_cast<Alloc>(dlsym(RTLD_NEXT, "pari_thread_alloc"));
  next(thread, bytes, argument);
}
