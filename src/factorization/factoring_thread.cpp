#include "factorization/factoring_thread.h"

#include <pari/pari.h>
#include <pthread.h>

#include <cstddef>
#include <exception>
#include <semaphore>
#include <utility>

#include "factorization/address_space.h"
#include "factorization/pari_escape.h"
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
  bool withPari = false;  // false when the library could not start
  pari_thread pari{};
  std::size_t pariStackBytes = 0;
  pthread_t thread{};
  // Released by the thread once its PARI state is made, or could not be.
  std::binary_semaphore started{0};
  bool startFailed = false;
  bool joined = false;
  std::exception_ptr failure;
};

void* FactoringThread::Run(void* argument) {
  Parts& parts = *static_cast<Parts*>(argument);
  if (parts.withPari) {
    parts.startFailed =
        !RunEscapingPariErrors([](void* pari) { pari_thread_start(static_cast<pari_thread*>(pari)); }, &parts.pari);
  }
  const bool failed = parts.startFailed;
  parts.started.release();
  if (failed) return nullptr;
  try {
    parts.work();
  } catch (...) {
    parts.failure = std::current_exception();
  }
  if (parts.withPari) pari_thread_close();
  return nullptr;
}

FactoringThread::FactoringThread(std::function<void()> work, std::size_t pariStackBytes)
    : parts_(std::make_unique<Parts>()) {
  parts_->work = std::move(work);
  parts_->withPari = StartPariLibrary();
  parts_->pariStackBytes = pariStackBytes;
  // Without the room for its stack PARI would go on with a smaller one, which
  // only serves to make it fail later; an error it raises all the same, as
  // when another thread took the room meanwhile, comes back here.
  if (parts_->withPari && (!AddressSpaceFor(pariStackBytes) || !RunEscapingPariErrors(
                                                                   [](void* argument) {
                                                                     Parts& parts = *static_cast<Parts*>(argument);
                                                                     pari_thread_alloc(&parts.pari,
                                                                                       parts.pariStackBytes, nullptr);
                                                                   },
                                                                   parts_.get()))) {
    throw RunError(ErrorNumber::kOutOfMemory);
  }
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kThreadStackBytes);
  const int error = pthread_create(&parts_->thread, &attributes, &FactoringThread::Run, parts_.get());
  pthread_attr_destroy(&attributes);
  if (error == 0) {
    parts_->started.acquire();
    if (!parts_->startFailed) return;
    pthread_join(parts_->thread, nullptr);
  }
  // With these attributes pthread_create fails only for lack of resources
  // for another thread (EAGAIN); the thread's PARI start only for lack of
  // memory.
  if (parts_->withPari) pari_thread_free(&parts_->pari);
  parts_->joined = true;
  throw RunError(ErrorNumber::kOutOfMemory);
}

FactoringThread::~FactoringThread() { Wait(); }

void FactoringThread::Wait() {
  if (parts_->joined) return;
  pthread_join(parts_->thread, nullptr);
  if (parts_->withPari) pari_thread_free(&parts_->pari);
  parts_->joined = true;
}

void FactoringThread::Join() {
  Wait();
  if (parts_->failure) std::rethrow_exception(std::exchange(parts_->failure, nullptr));
}

}  // namespace quorbel
