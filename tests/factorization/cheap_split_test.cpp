// The cheap stage before the factoring library: its primality test against
// GMP's, and its splits multiplying back to primes and parts.
#include "factorization/cheap_split.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "gmp_numbers.h"
#include "support/thirteen_bases.h"

namespace quorbel {
namespace {

class CheapSplitTest : public GmpNumbers {
 protected:
  bool GmpPrime(UInt128 value) {
    SetMpz(p, value);
    return mpz_probab_prime_p(p, 40) != 0;
  }
  std::uint64_t RandomWord(unsigned bits) {
    mpz_urandomb(p, state, bits);
    return mpz_get_ui(p);
  }
  // Every prime proven is prime and below the bound of the thirteen bases,
  // and primes and parts multiply back to n.
  void ExpectSound(UInt128 number, const CheapEffort& effort = {}) {
    const CheapSplit split = SplitCheaply(number, effort);
    UInt128 product = 1;
    for (const UInt128 prime : split.primes) {
      EXPECT_TRUE(prime < kThirteenBasesBound);
      EXPECT_TRUE(GmpPrime(prime)) << static_cast<std::uint64_t>(prime);
      product *= prime;
    }
    for (const UInt128 part : split.rest) {
      EXPECT_GT(part, 1U);
      product *= part;
    }
    EXPECT_TRUE(product == number);
  }
};

TEST_F(CheapSplitTest, PrimalityBelow64BitsAsGmp) {
  // Strong pseudoprimes to several small bases, Carmichael numbers, primes
  // next to them and the ends of the range.
  const std::uint64_t cases[] = {0,
                                 1,
                                 2,
                                 3,
                                 4,
                                 37,
                                 41,
                                 561,
                                 1105,
                                 2047,
                                 1373653,
                                 25326001,
                                 3215031751ULL,
                                 2152302898747ULL,
                                 3474749660383ULL,
                                 341550071728321ULL,
                                 3825123056546413051ULL,
                                 3825123056546413053ULL,
                                 18446744073709551557ULL,
                                 18446744073709551615ULL,
                                 4294967291ULL * 4294967279ULL,
                                 4294967291ULL};
  for (const std::uint64_t value : cases) EXPECT_EQ(IsPrimeBelow64Bits(value), GmpPrime(value)) << value;
  for (int k = 0; k < 20000; ++k) {
    const std::uint64_t value = RandomWord(2 + k % 63) | 1;
    EXPECT_EQ(IsPrimeBelow64Bits(value), GmpPrime(value)) << value;
  }
  for (int k = 0; k < 2000; ++k) {  // products of two primes, which a weak test lets through
    RandomPrime(q, state, 16 + k % 17);
    RandomPrime(n, state, 16 + k % 17);
    mpz_mul(n, n, q);
    EXPECT_FALSE(IsPrimeBelow64Bits(mpz_get_ui(n))) << mpz_get_ui(n);
  }
}

TEST_F(CheapSplitTest, PrimalityBelowTheThirteenBasesBoundAsGmp) {
  // 318665857834031151167461 passes the first twelve prime bases and fails
  // 41; the bound itself passes all thirteen, and the tests there are the
  // library's.
  const UInt128 passesTwelve = UInt128{318665857834ULL} * 1'000'000'000'000ULL + 31151167461ULL;
  EXPECT_FALSE(IsPrimeBelowThirteenBasesBound(passesTwelve));
  EXPECT_FALSE(SplitCheaply(kThirteenBasesBound).rest.empty());
  for (int k = 0; k < 3000; ++k) {
    mpz_urandomb(n, state, 64 + k % 18);
    mpz_setbit(n, 64);
    if (k % 2 == 0) mpz_nextprime(n, n);
    const UInt128 value = FromMpz(n);
    if (value >= kThirteenBasesBound) continue;
    const bool prime = GmpPrime(value);
    EXPECT_EQ(IsPrimeBelowThirteenBasesBound(value), prime);
    if (prime) {
      EXPECT_TRUE(SplitCheaply(value).rest.empty()) << "left for the library";
    }
  }
  for (int k = 0; k < 1000; ++k) {  // products of two primes, which a weak test lets through
    RandomPrime(q, state, 33 + k % 8);
    RandomPrime(n, state, 33 + k % 8);
    mpz_mul(n, n, q);
    EXPECT_FALSE(IsPrimeBelowThirteenBasesBound(FromMpz(n)));
  }
}

TEST_F(CheapSplitTest, SplitsMultiplyBackToProvenPrimes) {
  for (int k = 0; k < 3000; ++k) {
    mpz_urandomb(n, state, 2 + k % 95);
    mpz_add_ui(n, n, 2);
    ExpectSound(FromMpz(n));
  }
}

TEST_F(CheapSplitTest, LongRhoSplitsSmallPrimeTimesLargePrime) {
  // With a long budget rho alone finds the small prime, and the large one
  // below 2^64 is proven here: nothing is left for the library.
  for (int k = 0; k < 300; ++k) {
    RandomPrime(q, state, 20 + k % 11);
    RandomPrime(n, state, 40 + k % 24);
    mpz_mul(n, n, q);
    const UInt128 number = FromMpz(n);
    const CheapEffort longRho{.rhoSteps = 1L << 20, .curves = 0};
    ExpectSound(number, longRho);
    EXPECT_TRUE(SplitCheaply(number, longRho).rest.empty());
  }
}

TEST_F(CheapSplitTest, PrimePowersAndRepeatedFactors) {
  for (int k = 0; k < 300; ++k) {
    RandomPrime(q, state, 11 + k % 20);
    mpz_pow_ui(n, q, 2 + k % 3);
    if (mpz_sizeinbase(n, 2) > 96) continue;
    ExpectSound(FromMpz(n), {.rhoSteps = 1L << 16});
  }
}

}  // namespace
}  // namespace quorbel
