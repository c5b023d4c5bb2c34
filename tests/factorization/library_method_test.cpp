// PrimeFactors runs its own trial division and short rho, then PARI without
// its rho and SQUFOF stages; its factorizations must be PARI's full
// Z_factor's, number for number.
#include <gmp.h>
#include <gtest/gtest.h>
#include <pari/pari.h>

#include <string>
#include <vector>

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
    const WholeNumber high = itou(shifti(prime, -64));
    const WholeNumber low = itou(remi2n(prime, 64));
    powers.push_back({high << 64 | low, static_cast<int>(itos(gcoeff(matrix, k, 2)))});
  }
  set_avma(top);
  return powers;
}

class LibraryMethod : public GmpNumbers {
 protected:
  void SetUp() override {
    ASSERT_EQ(PrimeFactors(6).size(), 2U);  // starts PARI on this thread
    GmpNumbers::SetUp();
  }

  void ExpectSameAsFullFactorization() {
    const std::string digits = Digits(n_);
    EXPECT_EQ(PrimeFactors(FromMpz(n_)), FullFactorization(digits)) << digits;
  }
};

TEST_F(LibraryMethod, BalancedSemiprimesOfUpTo96Bits) {
  for (int k = 0; k < 1500; ++k) {
    const unsigned bits = 40 + k % 56;
    RandomPrime(p_, state_, bits / 2);
    RandomPrime(q_, state_, bits - bits / 2);
    mpz_mul(n_, p_, q_);
    ExpectSameAsFullFactorization();
  }
}

TEST_F(LibraryMethod, SmallPrimeTimesLargePrime) {
  for (int k = 0; k < 1500; ++k) {
    RandomPrime(p_, state_, 20 + k % 11);
    RandomPrime(q_, state_, 57 + k % 4);
    mpz_mul(n_, p_, q_);
    ExpectSameAsFullFactorization();
  }
}

TEST_F(LibraryMethod, RandomNumbersOfEveryBitLength) {
  for (int k = 0; k < 3000; ++k) {
    mpz_urandomb(n_, state_, 2 + k % 95);
    mpz_add_ui(n_, n_, 1);
    ExpectSameAsFullFactorization();
  }
}

TEST_F(LibraryMethod, PrimePowersAndProductsOfThreePrimes) {
  for (int k = 0; k < 600; ++k) {
    RandomPrime(p_, state_, 12 + k % 20);
    mpz_pow_ui(n_, p_, 2 + k % 2);
    RandomPrime(q_, state_, 16 + k % 16);
    mpz_mul(n_, n_, q_);
    if (mpz_sizeinbase(n_, 2) > 96) continue;
    ExpectSameAsFullFactorization();
  }
}

}  // namespace
}  // namespace quorbel
