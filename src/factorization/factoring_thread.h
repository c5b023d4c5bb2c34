#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "factorization/pari_library.h"

namespace quorbel {

// A thread on which PrimeFactors may run, with an 8 MiB stack of its own.
// It gets a PARI stack of pariStackBytes only if a number needs PARI (see
// PariReadyOnThisThread); when PARI cannot start there, PrimeFactors fails
// on that thread for such numbers. A PARI stack smaller than the default
// only serves to make PARI fail. Before the thread starts, room is made for
// PARI's start (ReservePariStart), which then needs no thread or address
// space that the threads took.
class FactoringThread {
 public:
  // Returns once the thread's PARI state is made. RunError(OutOfMemory)
  // when the system has no room for another thread or its PARI state.
  explicit FactoringThread(std::function<void()> work, std::size_t pariStackBytes = kPariStackBytes);
  FactoringThread(const FactoringThread&) = delete;
  FactoringThread& operator=(const FactoringThread&) = delete;
  // Joins the thread if Join() was not called.
  ~FactoringThread();

  // Waits for the work to end; rethrows what it threw.
  void Join();

 private:
  struct Parts;
  static void* Run(void* parts);
  void Wait();

  std::unique_ptr<Parts> parts_;
};

}  // namespace quorbel
