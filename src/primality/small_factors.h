#pragma once

#include <array>
#include <cstdint>

#include "modexp/mod_arith128.h"

namespace quorbel {

// Odd primes up to this bound are looked for among the factors of n.
inline constexpr std::uint32_t kLargestSmallPrime = 127;

namespace small_primes {

constexpr bool IsOddPrime(std::uint32_t x) {
  if (x < 3 || x % 2 == 0) return false;
  for (std::uint32_t q = 3; q * q <= x; q += 2) {
    if (x % q == 0) return false;
  }
  return true;
}

constexpr int CountOddPrimes() {
  int count = 0;
  for (std::uint32_t x = 3; x <= kLargestSmallPrime; ++x) count += IsOddPrime(x) ? 1 : 0;
  return count;
}

}  // namespace small_primes

inline constexpr int kSmallPrimeCount = small_primes::CountOddPrimes();
static_assert(kSmallPrimeCount <= 32, "one bit of a 32-bit set for each small prime");

// The odd primes up to kLargestSmallPrime, ascending.
inline constexpr std::array<std::uint32_t, kSmallPrimeCount> kOddSmallPrimes = [] {
  std::array<std::uint32_t, kSmallPrimeCount> primes{};
  int i = 0;
  for (std::uint32_t x = 3; x <= kLargestSmallPrime; ++x) {
    if (small_primes::IsOddPrime(x)) primes[i++] = x;
  }
  return primes;
}();

// The odd primes up to kLargestSmallPrime that divide n, as a set of bits:
// bit i stands for kOddSmallPrimes[i]. One remainder of n by each product of
// small primes that fits 64 bits, then one multiplication per prime.
std::uint32_t OddSmallPrimeFactors(UInt128 n);

}  // namespace quorbel
