#include "refused_thread_starts.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace quorbel::testing {
namespace {

std::atomic<bool>& Refusing() {
  static std::atomic<bool> refusing = false;
  return refusing;
}

}  // namespace

RefusedThreadStarts::RefusedThreadStarts() { Refusing() = true; }

RefusedThreadStarts::~RefusedThreadStarts() { Refusing() = false; }

}  // namespace quorbel::testing

// Defined in the test program, so it stands in for the C library's for every
// caller; it hands on to the next definition (the C library's, or a
// sanitizer's) unless starts are refused.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept {
  if (quorbel::testing::Refusing()) return EAGAIN;
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return next(thread, attributes, start, argument);
}
