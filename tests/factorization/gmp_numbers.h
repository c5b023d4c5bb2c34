#pragma once

#include <gmp.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "numbers/whole_numbers.h"

namespace quorbel {

inline UInt128 FromMpz(const mpz_t number) {
  mpz_t high;
  mpz_init(high);
  mpz_tdiv_q_2exp(high, number, 64);
  const UInt128 whole = UInt128{mpz_get_ui(high)} << 64 | UInt128{mpz_getlimbn(number, 0)};
  mpz_clear(high);
  return whole;
}

inline void SetMpz(mpz_t out, UInt128 value) {
  mpz_set_ui(out, static_cast<unsigned long>(value >> 64));
  mpz_mul_2exp(out, out, 64);
  mpz_add_ui(out, out, static_cast<unsigned long>(value));
}

// A random prime of exactly the given number of bits.
inline void RandomPrime(mpz_t out, gmp_randstate_t randomState, unsigned bits) {
  do {
    mpz_urandomb(out, randomState, bits - 1);
    mpz_setbit(out, bits - 1);
    mpz_nextprime(out, out);
  } while (mpz_sizeinbase(out, 2) != bits);
}

// A seeded GMP random state and three numbers for a test to build its cases in.
class GmpNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20261224);
    mpz_inits(n, p, q, nullptr);
  }
  void TearDown() override {
    mpz_clears(n, p, q, nullptr);
    gmp_randclear(state);
  }

  // For each pair of sizes in bits, `count` products of a random prime of
  // the first size and one of the second.
  std::vector<UInt128> RandomProducts(std::initializer_list<std::pair<unsigned, unsigned>> sizes, int count) {
    std::vector<UInt128> products;
    for (const auto& [smallBits, largeBits] : sizes) {
      for (int k = 0; k < count; ++k) {
        RandomPrime(p, state, smallBits);
        RandomPrime(q, state, largeBits);
        mpz_mul(n, p, q);
        products.push_back(FromMpz(n));
      }
    }
    return products;
  }

  gmp_randstate_t state;
  mpz_t n, p, q;
};

}  // namespace quorbel
