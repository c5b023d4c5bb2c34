#pragma once

#include <cstddef>

namespace quorbel {

// The PARI stack of each thread that factors; enough for any number below
// 2^96, which never grows it further.
inline constexpr std::size_t kPariStackBytes = std::size_t{8} << 20;

// Makes PARI ready on the calling thread, at its first need: PARI starts
// once per process, when a thread first needs it, on a thread of its own
// that then sleeps (without its signal handlers, GMP allocators or thread
// pool: primes are proven on the calling thread), and every thread that
// needs it gets a PARI stack of its own, freed when the thread ends. False when PARI, or this thread's stack,
// cannot start (without the memory it needs); its failure never ends the
// process. Later calls on the thread give the same. Safe on any thread.
bool PariReadyOnThisThread();

// The size of the PARI stack the calling thread gets if it needs one
// later; kPariStackBytes unless set.
void SetThreadPariStackBytes(std::size_t bytes);

// Whether a start of PARI, the process's or a thread's, has failed.
bool PariStartFailed();

}  // namespace quorbel
