/*
 * Tests one sieve position against both roots of many primes, replacing each division by a
 * multiplication modulo 2^32 and a comparison. One shared loop is compiled for two instruction
 * sets, and a processor check picks which version callers get as a function pointer.
 */
#include "factorization/sieve_roots_met.h"

namespace quorbel {

namespace {

// The loop of both versions, inlined into each to be compiled for its
// instruction set.
[[gnu::always_inline]] inline void MarkRootsMetLoop(std::uint32_t k, std::size_t count, PrimeWords words,
                                                    const std::uint32_t* first, const std::uint32_t* second,
                                                    std::uint8_t* meets) {
  for (std::size_t i = 0; i < count; ++i) {
    // Adding p before subtracting a root below p keeps the difference from wrapping. Multiples of
    // p, and only they, give a product at most (2^32 - 1) / p: for p = 7, k = 10 and root 3, 14
    // gives 2, while k = 11 gives 3067833785, above 613566756.
    const std::uint32_t low = (k + words.prime[i] - first[i]) * words.inverse[i];
    const std::uint32_t high = (k + words.prime[i] - second[i]) * words.inverse[i];
    // The bitwise | evaluates both comparisons, so no branch hinders vectorization.
    meets[i] = static_cast<std::uint8_t>((low <= words.largestQuotient[i]) | (high <= words.largestQuotient[i]));
  }
}

}  // namespace

void MarkRootsMetPortable(std::uint32_t k, std::size_t count, PrimeWords words, const std::uint32_t* first,
                          const std::uint32_t* second, std::uint8_t* meets) {
  MarkRootsMetLoop(k, count, words, first, second, meets);
}

#if defined(__x86_64__)
// Call only after ProcessorHasAvx2() returns true; elsewhere its instructions would fault.
__attribute__((target("avx2"))) void MarkRootsMetAvx2(std::uint32_t k, std::size_t count, PrimeWords words,
                                                      const std::uint32_t* first, const std::uint32_t* second,
                                                      std::uint8_t* meets) {
  MarkRootsMetLoop(k, count, words, first, second, meets);
}

bool ProcessorHasAvx2() {
  // Needed before the query when a static initializer calls this ahead of the runtime's own setup.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

RootsMetCheck FastestRootsMetCheck() { return ProcessorHasAvx2() ? MarkRootsMetAvx2 : MarkRootsMetPortable; }
#else
bool ProcessorHasAvx2() { return false; }

RootsMetCheck FastestRootsMetCheck() { return MarkRootsMetPortable; }
#endif

}  // namespace quorbel
