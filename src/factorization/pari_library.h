#pragma once

#include <cstddef>

#include "factorization/pari_module.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The PARI stack of each thread that factors; enough for any number below
// 2^96, which never grows it further.
inline constexpr std::size_t kPariStackBytes = std::size_t{8} << 20;

// Makes PARI ready on the calling thread, at its first need. PARI, loaded
// with its module at that time, starts once per process: on the main thread
// when that is the first to need it, else on a thread of its own that then
// sleeps (without its signal handlers, GMP allocators or thread pool:
// primes are proven on the calling thread). Every other thread that needs
// it gets a PARI stack of its own, freed when the thread ends. False when
// PARI, or this thread's stack, cannot start; its failure never ends the
// process. A start that failed for want of memory or of a thread is tried
// again at the next call; one that PARI broke off with an error is not.
// Safe on any thread.
bool PariReadyOnThisThread();

// Makes room, before threads that factor take the system's threads and
// address space, for PARI's start on a thread of its own: the thread, and
// a reserve of address space that the start gives back to use. Loads
// nothing. Called before each FactoringThread starts; does nothing once
// the room is made or PARI runs.
void ReservePariStart();

// The size of the PARI stack the calling thread gets if it needs one
// later; kPariStackBytes unless set.
void SetThreadPariStackBytes(std::size_t bytes);

// Whether a start of PARI, the process's or a thread's, has failed.
bool PariStartFailed();

// PARI's factorization of n on a thread where PariReadyOnThisThread() gave
// true; false with the name of PARI's error, or null when n has more primes
// than factors holds.
bool LibraryFactor(UInt128 n, LibraryFactors& factors, const char*& failure);

}  // namespace quorbel
