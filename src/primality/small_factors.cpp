#include "primality/small_factors.h"

#include <array>

#include "numbers/wide_uint.h"

namespace quorbel {
namespace {

// A 64-bit r is divisible by the odd prime p exactly when r p^-1 mod 2^64 is
// at most (2^64 - 1) / p: the multiples of p are the values that map there.
struct SmallPrime {
  std::uint32_t value;
  std::uint64_t inverse;  // p^-1 mod 2^64
  std::uint64_t limit;    // (2^64 - 1) / p
};

// Consecutive small primes whose product fits 64 bits.
struct PrimeGroup {
  std::uint64_t product;
  int first;
  int count;
};

constexpr std::array<SmallPrime, kSmallPrimeCount> MakeSmallPrimes() {
  std::array<SmallPrime, kSmallPrimeCount> primes{};
  for (int i = 0; i < kSmallPrimeCount; ++i) {
    const std::uint32_t p = kOddSmallPrimes[i];
    primes[i] = {p, static_cast<std::uint64_t>(InverseModPow2(p)), ~std::uint64_t{0} / p};
  }
  return primes;
}

inline constexpr std::array<SmallPrime, kSmallPrimeCount> kSmallPrimes = MakeSmallPrimes();

constexpr bool FitsWithNext(std::uint64_t product, int i) {
  return i < kSmallPrimeCount && static_cast<UInt128>(product) * kSmallPrimes[i].value >> 64 == 0;
}

constexpr int GroupCount() {
  int groups = 0;
  for (int i = 0; i < kSmallPrimeCount; ++groups) {
    for (std::uint64_t product = 1; FitsWithNext(product, i); ++i) product *= kSmallPrimes[i].value;
  }
  return groups;
}

constexpr std::array<PrimeGroup, GroupCount()> MakeGroups() {
  std::array<PrimeGroup, GroupCount()> groups{};
  int i = 0;
  for (PrimeGroup& group : groups) {
    group = {1, i, 0};
    for (; FitsWithNext(group.product, i); ++i, ++group.count) group.product *= kSmallPrimes[i].value;
  }
  return groups;
}

inline constexpr auto kGroups = MakeGroups();

}  // namespace

std::uint32_t OddSmallPrimeFactors(UInt128 n) {
  std::uint32_t factors = 0;
  for (const PrimeGroup& group : kGroups) {
    // One division when the high word is below the product, as it is below 2^92.
    const std::uint64_t high = HighWord(n) < group.product ? HighWord(n) : HighWord(n) % group.product;
    const std::uint64_t remainder = wide::DivideNarrow(high, LowWord(n), group.product).remainder;
    for (int i = group.first; i < group.first + group.count; ++i) {
      const SmallPrime& p = kSmallPrimes[i];
      factors |= static_cast<std::uint32_t>(remainder * p.inverse <= p.limit) << i;
    }
  }
  return factors;
}

}  // namespace quorbel
