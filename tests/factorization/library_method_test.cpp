// PrimeFactors runs its own trial division, short rho and a few elliptic
// curves, then PARI without its rho and SQUFOF stages; its factorizations
// must be PARI's full Z_factor's, number for number.
#include <gmp.h>
#include <gtest/gtest.h>
#include <pari/pari.h>

#include <string>
#include <vector>

#include "factorization/pari_library.h"
#include "factorization/prime_factors.h"
#include "gmp_numbers.h"

namespace quorbel {
namespace {

std::string Digits(const mpz_t n) {
  std::vector<char> text(mpz_sizeinbase(n, 10) + 2);
  return mpz_get_str(text.data(), 10, n);
}

// PARI's Z_factor of the same number, on the main thread's PARI stack.
std::vector<PrimePower> FullFactorization(const std::string& digits) {
  const pari_sp top = avma;
  const GEN matrix = Z_factor(strtoi(digits.c_str()));
  std::vector<PrimePower> powers;
  for (long k = 1; k < lg(gel(matrix, 1)); ++k) {
    const GEN prime = gcoeff(matrix, k, 1);
    const UInt128 high = itou(shifti(prime, -64));
    const UInt128 low = itou(remi2n(prime, 64));
    powers.push_back({high << 64 | low, static_cast<int>(itos(gcoeff(matrix, k, 2)))});
  }
  set_avma(top);
  return powers;
}

class LibraryMethod : public GmpNumbers {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PariReadyOnThisThread());
    GmpNumbers::SetUp();
  }

  void ExpectSameAsFullFactorization() {
    const std::string digits = Digits(n);
    EXPECT_EQ(PrimeFactors(FromMpz(n)), FullFactorization(digits)) << digits;
  }
};

TEST_F(LibraryMethod, BalancedSemiprimesOfUpTo96Bits) {
  for (int k = 0; k < 1500; ++k) {
    const unsigned bits = 40 + k % 56;
    RandomPrime(p, state, bits / 2);
    RandomPrime(q, state, bits - bits / 2);
    mpz_mul(n, p, q);
    ExpectSameAsFullFactorization();
  }
}

TEST_F(LibraryMethod, SmallPrimeTimesLargePrime) {
  for (int k = 0; k < 1500; ++k) {
    RandomPrime(p, state, 20 + k % 11);
    RandomPrime(q, state, 57 + k % 4);
    mpz_mul(n, p, q);
    ExpectSameAsFullFactorization();
  }
}

TEST_F(LibraryMethod, RandomNumbersOfEveryBitLength) {
  for (int k = 0; k < 3000; ++k) {
    mpz_urandomb(n, state, 2 + k % 95);
    mpz_add_ui(n, n, 1);
    ExpectSameAsFullFactorization();
  }
}

TEST_F(LibraryMethod, PrimePowersAndProductsOfThreePrimes) {
  for (int k = 0; k < 600; ++k) {
    RandomPrime(p, state, 12 + k % 20);
    mpz_pow_ui(n, p, 2 + k % 2);
    RandomPrime(q, state, 16 + k % 16);
    mpz_mul(n, n, q);
    if (mpz_sizeinbase(n, 2) > 96) continue;
    ExpectSameAsFullFactorization();
  }
}

}  // namespace
}  // namespace quorbel
