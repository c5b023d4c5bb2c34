/*
 * Checks modular powers on hex text and on 128-bit integers against GMP and against the slower
 * byte-string steps. Random triples cover odd and even moduli, and fixed cases sit on both sides
 * of the size limit where the calculation changes its route. Besides the results, the number of
 * pump turns is compared, since callers can observe it and it must not depend on the route taken.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

#include "gmp_oracle.h"
#include "modexp/byte_string.h"
#include "modexp/mod_pow128.h"
#include "random_u128.h"
#include "support/counting_pump.h"

namespace quorbel {
namespace {

using testing::CountingPump;
using testing::GmpInteger;
using testing::GmpModPow;
using testing::RandomBelow;
using testing::RandomBits;

// 10^27, the bound of every operand the program passes.
const UInt128 kBound = [] {
  // Built by multiplication because 10^27 is too large for a 64-bit literal; it needs 90 bits and
  // so fits UInt128 easily.
  UInt128 x = 1;
  for (int i = 0; i < 27; ++i) x *= 10;
  return x;
}();

struct Triple {
  UInt128 base, exponent, modulus;
};

// A triple within the conditions, all below `bound`: a modulus of random width,
// odd, even or with many factors 2, a base below it and an exponent of random width.
Triple RandomTriple(std::mt19937_64& rng, UInt128 bound) {
  // Becomes the smallest width whose power of two reaches bound: 90 for 10^27, as 2^89 is still
  // below it.
  int maxBits = 0;
  while (maxBits < 128 && (static_cast<UInt128>(1) << maxBits) < bound) ++maxBits;
  UInt128 modulus = 0;
  // The starting 0 forces a first draw. Changes in the switch can leave a modulus of 0 or push it
  // past bound, and such draws are thrown away and repeated.
  while (modulus < 2 || modulus >= bound) {
    modulus = RandomBits(rng, 2 + static_cast<int>(rng() % (maxBits - 1)));
    switch (rng() % 4) {
      case 0: modulus |= 1; break;
      case 1: modulus &= ~static_cast<UInt128>(1); break;
      // Bits shifted beyond the 128th are lost; whatever remains is still subject to the range
      // check of the loop.
      case 2: modulus <<= rng() % 64; break;
      default: break;
    }
  }
  // The width runs from 1 to maxBits + 1, and the remainder brings the value below bound. Short
  // widths make exponents 0 and 1 turn up as well.
  const UInt128 exponent = RandomBits(rng, static_cast<int>(rng() % (maxBits + 1)) + 1) % bound;
  return {RandomBelow(rng, modulus), exponent, modulus};
}

std::string Hex(UInt128 x) { return GmpInteger(x).Hex(); }

TEST(ModPowHex, MatchesGmpOnRandomOperandsBelowTenToThe27) {
  std::mt19937_64 rng(2027);
  NoEventPump pump;
  int oddModuli = 0;
  for (int i = 0; i < 100000; ++i) {
    const Triple t = RandomTriple(rng, kBound);
    oddModuli += static_cast<int>(t.modulus & 1);
    const std::string expected = Hex(GmpModPow(t.base, t.exponent, t.modulus));
    ASSERT_EQ(ModPowHex(Hex(t.base), Hex(t.exponent), Hex(t.modulus), pump), expected)
        << Hex(t.base) << "^" << Hex(t.exponent) << " mod " << Hex(t.modulus);
  }
  // About 3/8 of the first draws are odd: the quarter forced odd and half of the untouched
  // quarter. Redrawing oversized shifted moduli raises the share a little. The bounds make sure
  // that odd and even moduli are both well represented.
  EXPECT_GT(oddModuli, 30000);
  EXPECT_LT(oddModuli, 70000);
}

TEST(ModPow128, MatchesGmpOverItsWholeRange) {
  std::mt19937_64 rng(128);
  NoEventPump pump;
  for (int i = 0; i < 20000; ++i) {
    const Triple t = RandomTriple(rng, kModPow128Limit);
    ASSERT_TRUE(ModPow128(t.base, t.exponent, t.modulus, pump) == GmpModPow(t.base, t.exponent, t.modulus))
        << Hex(t.base) << "^" << Hex(t.exponent) << " mod " << Hex(t.modulus);
  }
  // The base modulus - 1 is -1, the largest reduced operand, and its cube must come out as modulus
  // - 1 again.
  for (const UInt128 modulus : {UInt128{2}, kModPow128Limit / 2, kModPow128Limit - 2, kModPow128Limit - 1}) {
    EXPECT_TRUE(ModPow128(modulus - 1, 3, modulus, pump) == GmpModPow(modulus - 1, 3, modulus));
  }
}

// The byte-string steps are slow (cubic in the length), so fewer cases.
TEST(ModPowHex, AgreesWithTheByteStringSteps) {
  std::mt19937_64 rng(256);
  NoEventPump pump;
  for (int i = 0; i < 3000; ++i) {
    // One case in five uses the full range; the others stay below 2^40 to keep the slow steps
    // affordable.
    const Triple t = RandomTriple(rng, i % 5 == 0 ? kBound : static_cast<UInt128>(1) << 40);
    const std::string b = Hex(t.base), e = Hex(t.exponent), m = Hex(t.modulus);
    ASSERT_EQ(ModPowHex(b, e, m, pump), ModPowHexByBytes(b, e, m, pump)) << b << "^" << e << " mod " << m;
  }
}

TEST(ModPowHex, OperandsWiderThanTwoWordsTakeTheByteStringSteps) {
  GmpInteger base, exponent, modulus, power;
  mpz_set_str(base.Get(), "123456789ABCDEF0123456789ABCDEF0123456789", 16);
  mpz_set_str(exponent.Get(), "10001", 16);
  // 49 hex digits, or 196 bits, which no UInt128 can hold, so GMP computes the expected power from
  // the text directly.
  mpz_set_str(modulus.Get(), "F123456789ABCDEF0123456789ABCDEF0123456789ABCDEF1", 16);
  mpz_powm(power.Get(), base.Get(), exponent.Get(), modulus.Get());
  CountingPump pump;
  EXPECT_EQ(ModPowHex(base.Hex(), exponent.Hex(), modulus.Hex(), pump), power.Hex());
  // The exponent 10001 in hex has 17 bits, and the leading one needs no squaring.
  EXPECT_EQ(pump.turns, 16);
}

// Moduli below 2^127 take the two-word route, leading zeros not counted;
// larger ones the byte-string steps.
TEST(ModPowHex, ExactOnBothSidesOfTheTwoWordLimit) {
  NoEventPump pump;
  const std::string belowLimit = "7" + std::string(31, 'F');
  // In order: 2^127 - 1, the same with leading zeros, 2^127, 2^128 - 1 and 2^132 + 1.
  for (const std::string& modulus : {belowLimit, "00" + belowLimit, "8" + std::string(31, '0'), std::string(32, 'F'),
                                     "1" + std::string(32, '0') + "1"}) {
    GmpInteger base, exponent, m, power;
    mpz_set_str(base.Get(), "7EDCBA9876543210FEDCBA9876543210", 16);
    mpz_set_str(exponent.Get(), "123456789", 16);
    mpz_set_str(m.Get(), modulus.c_str(), 16);
    mpz_powm(power.Get(), base.Get(), exponent.Get(), m.Get());
    EXPECT_EQ(ModPowHex(base.Hex(), exponent.Hex(), modulus, pump), power.Hex()) << modulus;
  }
}

// Outside the conditions the result is whatever the byte-string steps give.
TEST(ModPowHex, OperandsOutsideTheConditionsFollowTheByteStringSteps) {
  NoEventPump pump;
  // Among these are bases not below their modulus and a modulus of 1.
  for (const auto& [b, e, m] :
       {std::tuple{"A", "3", "7"}, std::tuple{"FF", "5", "3"}, std::tuple{"5", "2", "1"}, std::tuple{"5", "2", ""}}) {
    EXPECT_EQ(ModPowHex(b, e, m, pump), ModPowHexByBytes(b, e, m, pump)) << b << "^" << e << " mod " << m;
  }
}

TEST(ModPowHex, TurnsThePumpOncePerSquaringOnEveryRoute) {
  struct Case {
    const char* exponent;
    int turns;
  };
  // The turns are the bit length less one: 80 in hex has 8 bits and takes 7. The exponents 2 and 3
  // both take 1, so the extra multiplication for a set bit does not count.
  const Case cases[] = {{"", 0}, {"0", 0}, {"1", 0}, {"2", 1}, {"3", 1}, {"80", 7}, {"1FFFFFFFFFFFFFFFFFFFFFE", 88}};
  // An odd and an even modulus of 89 bits, then an odd and an even one of 32 bits.
  for (const char* modulus : {"1FFFFFFFFFFFFFFFFFFFFFF", "1FFFFFFFFFFFFFFFFFFFFFE", "FFFFFFFB", "FFFFFFFA"}) {
    for (const Case& c : cases) {
      // Each route gets its own pump, so the counts start at zero and cannot mix.
      CountingPump fast, bytes;
      ModPowHex("3", c.exponent, modulus, fast);
      ModPowHexByBytes("3", c.exponent, modulus, bytes);
      EXPECT_EQ(fast.turns, c.turns) << c.exponent << " mod " << modulus;
      EXPECT_EQ(bytes.turns, c.turns) << c.exponent << " mod " << modulus;
    }
  }
}

}  // namespace
}  // namespace quorbel
