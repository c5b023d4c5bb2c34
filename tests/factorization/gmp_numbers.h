#pragma once

#include <gmp.h>
#include <gtest/gtest.h>

#include "factorization/prime_factors.h"

namespace quorbel {

inline WholeNumber FromMpz(const mpz_t n) {
  mpz_t high;
  mpz_init(high);
  mpz_tdiv_q_2exp(high, n, 64);
  const WholeNumber whole = WholeNumber{mpz_get_ui(high)} << 64 | WholeNumber{mpz_getlimbn(n, 0)};
  mpz_clear(high);
  return whole;
}

inline void SetMpz(mpz_t out, WholeNumber n) {
  mpz_set_ui(out, static_cast<unsigned long>(n >> 64));
  mpz_mul_2exp(out, out, 64);
  mpz_add_ui(out, out, static_cast<unsigned long>(n));
}

// A random prime of exactly the given number of bits.
inline void RandomPrime(mpz_t out, gmp_randstate_t state, unsigned bits) {
  do {
    mpz_urandomb(out, state, bits - 1);
    mpz_setbit(out, bits - 1);
    mpz_nextprime(out, out);
  } while (mpz_sizeinbase(out, 2) != bits);
}

// A seeded GMP random state and three numbers for a test to build its cases in.
class GmpNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    gmp_randinit_mt(state_);
    gmp_randseed_ui(state_, 20261224);
    mpz_inits(n_, p_, q_, nullptr);
  }
  void TearDown() override {
    mpz_clears(n_, p_, q_, nullptr);
    gmp_randclear(state_);
  }

  gmp_randstate_t state_;
  mpz_t n_, p_, q_;
};

}  // namespace quorbel
