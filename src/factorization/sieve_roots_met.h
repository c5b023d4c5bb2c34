#pragma once

#include <cstddef>
#include <cstdint>

namespace quorbel {

// Each sieved prime's p, 1 / p mod 2^32 and (2^32 - 1) / p, an array each.
struct PrimeWords {
  const std::uint32_t* prime;
  const std::uint32_t* inverse;
  const std::uint32_t* largestQuotient;
};

// A version of the check below: the processor's widest, or the portable one.
using RootsMetCheck = void (*)(std::uint32_t k, std::size_t count, PrimeWords words, const std::uint32_t* first,
                               const std::uint32_t* second, std::uint8_t* meets);

// Sets meets[i] to 1 where the sieve position k meets one of the i-th
// prime's roots first[i] and second[i] (p divides k + p - root), else 0,
// for the first `count` primes; roots below p, and k + p below 2^32. A loop
// without branches over plain arrays, which the compiler makes vector code
// of: in 4 lanes with SSE2's emulated products, for any processor.
void MarkRootsMetPortable(std::uint32_t k, std::size_t count, PrimeWords words, const std::uint32_t* first,
                          const std::uint32_t* second, std::uint8_t* meets);

// The same loop in AVX2's 8 lanes, on an x86-64 processor that has AVX2.
#if defined(__x86_64__)
void MarkRootsMetAvx2(std::uint32_t k, std::size_t count, PrimeWords words, const std::uint32_t* first,
                      const std::uint32_t* second, std::uint8_t* meets);
#endif

// Whether this processor runs MarkRootsMetAvx2.
bool ProcessorHasAvx2();

// The AVX2 version where the processor has it, else the portable one.
RootsMetCheck FastestRootsMetCheck();

}  // namespace quorbel
