// Preloaded into the program: the system starts only as many threads as
// QUORBEL_THREADS_STARTED says (none when it is not set) and refuses the
// rest for lack of resources.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
  static std::atomic<long> started = 0;
  const char* allowed = std::getenv("QUORBEL_THREADS_STARTED");
  if (started.fetch_add(1) >= (allowed ? std::atol(allowed) : 0)) return EAGAIN;
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return next(thread, attributes, start, argument);
}
