#pragma once

// The interface of the factoring library's module, libquorbel-pari.so, which
// holds every call into PARI: the program loads it, and PARI with it, only
// when a number needs PARI. Only C types cross it, as the module and the
// program may each carry a C++ runtime of their own.

#include <cstddef>

#include "numbers/whole_numbers.h"

namespace quorbel {

// Distinct primes of a number below 2^96: fewer than 2^96's bits.
inline constexpr int kMostLibraryPrimes = 96;

// PARI's factorization of one number.
struct LibraryFactors {
  int count = 0;
  UInt128 primes[kMostLibraryPrimes];
  int exponents[kMostLibraryPrimes];
  // False when a prime of 2^64 or more failed PARI's proof.
  bool proven = true;
};

// How a start of PARI, the process's or a thread's, went.
enum class LibraryStart : int {
  kStarted,
  // The memory it needs could not be had; nothing was started, so a later
  // try may succeed.
  kNoRoom,
  // PARI raised an error in the middle of its start.
  kFailed,
};

struct PariModule {
  // Starts PARI for the process on the calling thread, whose own variables
  // then hold PARI's state for as long as the process lives.
  LibraryStart (*startProcess)(std::size_t stackBytes);
  // Gives the calling thread a PARI stack of stackBytes, once the process's
  // PARI runs.
  LibraryStart (*startThread)(std::size_t stackBytes);
  // Closes and frees the calling thread's PARI stack.
  void (*endThread)();
  // PARI's factorization of n; false with the name of PARI's error (or
  // null when n has more primes than LibraryFactors holds).
  bool (*factor)(UInt128 n, LibraryFactors* factors, const char** failure);
};

}  // namespace quorbel

// The module's one exported symbol, looked up by this name with dlsym.
extern "C" __attribute__((visibility("default"))) const quorbel::PariModule*
quorbel_pari_module();  // NOLINT(readability-identifier-naming)
