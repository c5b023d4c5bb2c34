#include "factorization/factoring_thread.h"

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <utility>

#include "factorization/pari_library.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

// The thread's C stack, given explicitly: PARI's deep recursion checks assume
// the size of a main thread's stack.
constexpr std::size_t kThreadStackBytes = std::size_t{8} << 20;

}  // namespace

struct FactoringThread::Parts {
  std::function<void()> work;
  std::size_t pariStackBytes;
  pthread_t thread{};
  bool joined = false;
  std::exception_ptr failure;
};

void* FactoringThread::Run(void* argument) {
  Parts& parts = *static_cast<Parts*>(argument);
  SetThreadPariStackBytes(parts.pariStackBytes);
  try {
    parts.work();
  } catch (...) {
    parts.failure = std::current_exception();
  }
  return nullptr;
}

FactoringThread::FactoringThread(std::function<void()> work, std::size_t pariStackBytes)
    : parts_(std::make_unique<Parts>()) {
  parts_->work = std::move(work);
  parts_->pariStackBytes = pariStackBytes;
  // Before this thread takes its share of the threads and address space,
  // so that PARI can still start when a number needs it.
  ReservePariStart();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kThreadStackBytes);
  const int error = pthread_create(&parts_->thread, &attributes, &FactoringThread::Run, parts_.get());
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    // With these attributes the only failure left is a lack of resources
    // for another thread (EAGAIN).
    throw RunError(ErrorNumber::kOutOfMemory);
  }
}

FactoringThread::~FactoringThread() { Wait(); }

void FactoringThread::Wait() {
  if (parts_->joined) return;
  pthread_join(parts_->thread, nullptr);
  parts_->joined = true;
}

void FactoringThread::Join() {
  Wait();
  if (parts_->failure) std::rethrow_exception(std::exchange(parts_->failure, nullptr));
}

}  // namespace quorbel
