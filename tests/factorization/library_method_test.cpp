// PrimeFactors leaves PARI's rho and SQUFOF stages out; its factorizations
// must be PARI's full Z_factor's, number for number.
#include <gmp.h>
#include <gtest/gtest.h>
#include <pari/pari.h>

#include <string>
#include <vector>

#include "factorization/prime_factors.h"

namespace quorbel {
namespace {

UInt128 FromMpz(const mpz_t n) {
  mpz_t high;
  mpz_init(high);
  mpz_tdiv_q_2exp(high, n, 64);
  const UInt128 whole = UInt128{mpz_get_ui(high)} << 64 | UInt128{mpz_getlimbn(n, 0)};
  mpz_clear(high);
  return whole;
}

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

// A random prime of exactly the given number of bits.
void RandomPrime(mpz_t out, gmp_randstate_t state, unsigned bits) {
  do {
    mpz_urandomb(out, state, bits - 1);
    mpz_setbit(out, bits - 1);
    mpz_nextprime(out, out);
  } while (mpz_sizeinbase(out, 2) != bits);
}

class LibraryMethod : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(PrimeFactors(6).size(), 2U);  // starts PARI on this thread
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20261224);
    mpz_inits(n, p, q, nullptr);
  }
  void TearDown() override {
    mpz_clears(n, p, q, nullptr);
    gmp_randclear(state);
  }

  void ExpectSameAsFullFactorization() {
    const std::string digits = Digits(n);
    EXPECT_EQ(PrimeFactors(FromMpz(n)), FullFactorization(digits)) << digits;
  }

  gmp_randstate_t state;
  mpz_t n, p, q;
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
