// The quadratic sieve's factors: a proper divisor of every composite it
// takes, across the sizes of its parameter table, the same one each time,
// and never a wrong one.
#include "factorization/quadratic_sieve.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include "gmp_numbers.h"

namespace quorbel {
namespace {

class QuadraticSieveTest : public GmpNumbers {
 protected:
  // d is a proper divisor of the composite.
  static void ExpectProperDivisor(UInt128 composite, UInt128 d) {
    EXPECT_TRUE(d > 1 && d < composite && composite % d == 0)
        << static_cast<std::uint64_t>(composite >> 64) << ":" << static_cast<std::uint64_t>(composite) << " gave "
        << static_cast<std::uint64_t>(d);
  }
};

TEST_F(QuadraticSieveTest, SplitsSemiprimesOfEverySize) {
  struct Size {
    unsigned bits, smallerPrimeBits;
  };
  // Balanced and unbalanced products of exactly 30 to 96 bits: each row of
  // the sieve's sizes, both ends of its table, and both sides of the rows'
  // bounds where the threshold's slack changes (80 and 81 bits).
  const Size sizes[] = {{30, 15}, {40, 20}, {48, 20}, {56, 28}, {64, 32}, {70, 25}, {76, 38}, {80, 40},
                        {81, 40}, {84, 42}, {88, 30}, {90, 45}, {91, 45}, {92, 46}, {95, 47}, {96, 48}};
  for (const Size& size : sizes) {
    for (int k = 0; k < 12; ++k) {
      do {
        RandomPrime(p, state, size.smallerPrimeBits);
        RandomPrime(q, state, size.bits - size.smallerPrimeBits + 1);
        mpz_mul(n, p, q);
      } while (mpz_sizeinbase(n, 2) != size.bits);
      const UInt128 composite = FromMpz(n);
      const UInt128 d = QuadraticSieveFactor(composite);
      ExpectProperDivisor(composite, d);
      EXPECT_TRUE(d == FromMpz(p) || d == FromMpz(q));
      EXPECT_TRUE(QuadraticSieveFactor(composite) == d) << "not the same factor again";
    }
  }
}

TEST_F(QuadraticSieveTest, SplitsNumbersOfOtherShapes) {
  // Squares of primes, three primes, a square times a prime, Carmichael
  // numbers (2465 = 5 * 17 * 29 among them), and a prime of the factor base
  // times a large prime.
  RandomPrime(p, state, 40);
  mpz_mul(n, p, p);
  const UInt128 square = FromMpz(n);
  RandomPrime(q, state, 30);
  mpz_mul(n, n, q);
  const UInt128 squareTimesPrime = FromMpz(n);
  mpz_set_ui(n, 1);
  for (const unsigned bits : {28U, 30U, 32U}) {
    RandomPrime(p, state, bits);
    mpz_mul(n, n, p);
  }
  const UInt128 threePrimes = FromMpz(n);
  RandomPrime(q, state, 70);
  mpz_mul_ui(n, q, 1009);
  const UInt128 smallTimesLarge = FromMpz(n);
  const UInt128 cases[] = {square,
                           squareTimesPrime,
                           threePrimes,
                           smallTimesLarge,
                           2465,
                           41041,
                           321197185,
                           5394826801ULL,
                           232250619601ULL,
                           9746347772161ULL,
                           UInt128{3825123056546413051ULL}};
  for (const UInt128 composite : cases) ExpectProperDivisor(composite, QuadraticSieveFactor(composite));
}

TEST_F(QuadraticSieveTest, SplitsSemiprimesWhoseFirstRelationsGiveNoSplit) {
  // Semiprimes of 20, 24 and 27 digits whose first relations, with the
  // sieve's sizes as they are, give square congruences that all fail to
  // split them: the sieve gathers more and splits them then.
  const UInt128 cases[] = {
      UInt128{3} << 64 | 2553681280121833301ULL,        UInt128{16736314042664714401ULL},
      UInt128{3} << 64 | 8009497754804277571ULL,        UInt128{10933} << 64 | 9454144839637842975ULL,
      UInt128{42769} << 64 | 12363725225180996097ULL,   UInt128{12938} << 64 | 13402979092690223693ULL,
      UInt128{15208608} << 64 | 3896488158973736491ULL, UInt128{45313316} << 64 | 5152863206404243257ULL,
      UInt128{10467791} << 64 | 3988631377662510137ULL};
  for (const UInt128 composite : cases) ExpectProperDivisor(composite, QuadraticSieveFactor(composite));
}

TEST_F(QuadraticSieveTest, GivesNothingOrAProperDivisorForPrimeCubes) {
  // No square congruence splits a prime power other than a square: the sieve
  // may fail there, and then says so with 0.
  for (const unsigned bits : {14U, 20U, 26U, 31U}) {
    RandomPrime(p, state, bits);
    mpz_pow_ui(n, p, 3);
    const UInt128 cube = FromMpz(n);
    const UInt128 d = QuadraticSieveFactor(cube);
    if (d != 0) ExpectProperDivisor(cube, d);
  }
}

}  // namespace
}  // namespace quorbel
