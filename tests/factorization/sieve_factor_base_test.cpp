// The sieve's factor base against GMP: every odd prime with kn a square mod
// it is there, in order, each with a true square root, and a small prime
// factor of n is reported in place of a base.
#include "factorization/sieve_factor_base.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include "gmp_numbers.h"

namespace quorbel {
namespace {

class FactorBaseTest : public GmpNumbers {};

TEST_F(FactorBaseTest, HoldsEveryPrimeWhereKnIsASquareWithItsRoot) {
  // Bases of the sieve's sizes, and a few reaching primes near 2^15, where
  // the residues' products are largest.
  for (int k = 0; k < 64; ++k) {
    const int size = k < 60 ? 40 + k : 1700;
    RandomPrime(p, state, 20 + k % 30);
    RandomPrime(q, state, 20 + k % 40);
    mpz_mul(n, p, q);
    const FactorBase base = MakeFactorBase(FromMpz(n), size);
    ASSERT_EQ(base.factorOfN, 0U);
    ASSERT_EQ(static_cast<int>(base.primes.size()), size);
    EXPECT_EQ(base.primes[1].prime, 2U);
    EXPECT_TRUE(base.kn == FromMpz(n) * base.multiplier);
    mpz_t kn, prime;
    mpz_inits(kn, prime, nullptr);
    SetMpz(kn, base.kn);
    std::size_t next = 2;
    for (unsigned long candidate = 3; next < base.primes.size(); candidate += 2) {
      mpz_set_ui(prime, candidate);
      if (mpz_probab_prime_p(prime, 30) == 0) continue;
      const int symbol = mpz_kronecker_ui(kn, candidate);
      if (symbol == -1) continue;
      const FactorBasePrime& entry = base.primes[next++];
      ASSERT_EQ(entry.prime, candidate);
      EXPECT_EQ(symbol == 0, base.multiplier % candidate == 0);
      EXPECT_EQ(std::uint64_t{entry.root} * entry.root % candidate, mpz_fdiv_ui(kn, candidate)) << candidate;
      EXPECT_EQ(entry.inverse32 * entry.prime, 1U);
      EXPECT_TRUE(entry.inverse * entry.prime == 1) << candidate;
      EXPECT_EQ(entry.largestQuotient32, 0xFFFFFFFFU / candidate);
      EXPECT_EQ(entry.largestQuotient64, ~std::uint64_t{0} / candidate);
      EXPECT_TRUE(entry.largestQuotient == ~UInt128{0} / candidate) << candidate;
    }
    mpz_clears(kn, prime, nullptr);
  }
}

TEST_F(FactorBaseTest, ReportsASmallPrimeFactorOfN) {
  // 3 is among the first primes scored, 1009 among the base's later ones.
  for (const unsigned long small : {3UL, 1009UL}) {
    RandomPrime(q, state, 70);
    mpz_mul_ui(n, q, small);
    EXPECT_EQ(MakeFactorBase(FromMpz(n), 200).factorOfN, small);
  }
}

}  // namespace
}  // namespace quorbel
