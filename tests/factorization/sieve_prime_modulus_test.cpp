// Residues mod the sieve's primes without a division: each agrees with the
// remainder by division, for every prime below 2^15, at the ends of each
// range of values the sieve gives it and on random values between.
#include "factorization/sieve_prime_modulus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace quorbel {
namespace {

bool IsPrime(std::uint32_t n) {
  for (std::uint32_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return n > 1;
}

TEST(SievePrimeModulus, AgreesWithDivisionForEveryPrimeBelow2To15) {
  std::mt19937_64 random(15);
  constexpr std::uint64_t kBelow2To52 = (std::uint64_t{1} << 52) - 1;
  for (std::uint32_t p = 3; p < (1U << 15); p += 2) {
    if (!IsPrime(p)) continue;
    const SievePrimeModulus modulus(p);
    const std::uint64_t reduced[] = {0,
                                     1,
                                     p - 1,
                                     p,
                                     p + 1,
                                     std::uint64_t{p} * p - 1,
                                     kBelow2To52,
                                     kBelow2To52 - kBelow2To52 % p,
                                     kBelow2To52 - kBelow2To52 % p - 1,
                                     random() & kBelow2To52};
    for (const std::uint64_t x : reduced) ASSERT_EQ(modulus.Reduce(x), x % p) << x << " mod " << p;
    const std::uint64_t words[] = {~std::uint64_t{0}, ~std::uint64_t{0} - ~std::uint64_t{0} % p, std::uint64_t{1} << 63,
                                   random()};
    for (const std::uint64_t x : words) ASSERT_EQ(modulus.Remainder(x), x % p) << x << " mod " << p;
    const UInt128 wide[] = {~UInt128{0}, ~UInt128{0} - ~UInt128{0} % p, UInt128{1} << 127,
                            UInt128{random()} << 64 | random(), UInt128{random()} << 32};
    for (const UInt128 x : wide) ASSERT_EQ(modulus.Remainder(x), static_cast<std::uint32_t>(x % p)) << p;
    const std::uint32_t a = static_cast<std::uint32_t>(random() % p);
    const std::uint32_t b = p - 1;
    ASSERT_EQ(modulus.Multiply(a, b), std::uint64_t{a} * b % p) << p;
    for (const std::uint32_t unit : {1U, 2U, p - 1, std::max(a, 1U)}) {
      ASSERT_EQ(std::uint64_t{modulus.Inverse(unit)} * unit % p, 1U) << "1 / " << unit << " mod " << p;
    }
  }
}

TEST(SievePrimeModulus, PowerAgreesWithRepeatedProducts) {
  for (const std::uint32_t p : {3U, 1009U, 32749U}) {
    const SievePrimeModulus modulus(p);
    std::uint64_t expected = 1;
    for (std::uint32_t e = 0; e < 3 * p; e += 7) {
      ASSERT_EQ(modulus.Power(5, e), expected) << "5^" << e << " mod " << p;
      for (int k = 0; k < 7; ++k) expected = expected * 5 % p;
    }
  }
}

}  // namespace
}  // namespace quorbel
