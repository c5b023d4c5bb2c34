#include "modexp/mod_arith128.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "gmp_oracle.h"
#include "random_u128.h"

namespace quorbel {
namespace {

using testing::GmpModMul;
using testing::GmpModPow;
using testing::RandomBelow;
using testing::RandomBits;

constexpr UInt128 kTop = ~static_cast<UInt128>(0);          // 2^128 - 1
constexpr UInt128 kLimit = static_cast<UInt128>(1) << 127;  // moduli stay below it

// An odd modulus of exactly `bits` bits.
UInt128 RandomOddModulus(std::mt19937_64& rng, int bits) {
  // Setting the top bit fixes the width and setting the lowest makes the number odd; for 2 bits
  // the result is therefore 3. A width of 0 would shift by -1, so bits must be at least 1.
  const UInt128 topBit = static_cast<UInt128>(1) << (bits - 1);
  return RandomBits(rng, bits) | topBit | 1;
}

TEST(InverseModPow2, InvertsOddNumbersModuloBothWordSizes) {
  std::mt19937_64 rng(11);
  for (UInt128 odd : {UInt128{1}, UInt128{3}, kTop, kTop - 2}) EXPECT_TRUE(odd * InverseModPow2(odd) == 1);
  for (std::uint64_t odd : {std::uint64_t{1}, std::uint64_t{3}, ~std::uint64_t{0}, ~std::uint64_t{0} - 2}) {
    EXPECT_EQ(odd * NewtonInverse(odd), 1u);
  }
  for (int i = 0; i < 1000; ++i) {
    const UInt128 odd = RandomBits(rng, 128) | 1;
    ASSERT_TRUE(odd * InverseModPow2(odd) == 1);
    ASSERT_EQ(LowWord(odd) * NewtonInverse(LowWord(odd)), 1u);
  }
}

TEST(Montgomery128, ProductsAndFormsMatchGmpOverAllWidths) {
  std::mt19937_64 rng(12);
  for (int bits = 2; bits <= 127; ++bits) {
    for (int i = 0; i < 60; ++i) {
      const UInt128 n = RandomOddModulus(rng, bits);
      const Montgomery128 ring(n);
      const UInt128 a = RandomBelow(rng, n);
      const UInt128 b = RandomBelow(rng, n);
      const UInt128 any = RandomBits(rng, 128);
      ASSERT_TRUE(ring.FromForm(ring.ToForm(a)) == a);
      ASSERT_TRUE(ring.FromForm(ring.ToForm(any)) == any % n) << "ToForm takes any value";
      ASSERT_TRUE(ring.FromForm(ring.Multiply(ring.ToForm(a), ring.ToForm(b))) == GmpModMul(a, b, n));
      ASSERT_TRUE(ring.FromForm(ring.Square(ring.ToForm(a))) == GmpModMul(a, a, n));
      ASSERT_TRUE(ring.ToForm(1) == ring.One()) << "the form factor at this width";
    }
  }
}

// Moduli just above 2^64 and just below 2^127 give the largest carries.
TEST(Montgomery128, PowersMatchGmpAtTheEdgesOfTheRange) {
  std::mt19937_64 rng(13);
  NoEventPump pump;
  const UInt128 w = static_cast<UInt128>(1) << 64;
  for (UInt128 n : {UInt128{3}, UInt128{5}, w - 59, w + 1, w + 13, kLimit - 1, kLimit - 3, kLimit - (w << 1) - 1}) {
    const Montgomery128 ring(n);
    for (int i = 0; i < 200; ++i) {
      const UInt128 a = RandomBelow(rng, n);
      // The width is drawn first, from 1 to 128 bits, because uniform 128-bit exponents would
      // hardly ever be short.
      const UInt128 e = RandomBits(rng, 1 + static_cast<int>(rng() % 128));
      ASSERT_TRUE(ring.FromForm(ring.Power(ring.ToForm(a), e, pump)) == GmpModPow(a, e, n));
    }
    const UInt128 minusOne = ring.ToForm(n - 1);
    // The form of n - 1 is the negative of the form of 1, hence n - One() when forms are fully
    // reduced.
    EXPECT_TRUE(minusOne == n - ring.One());
    EXPECT_TRUE(ring.FromForm(ring.Multiply(minusOne, minusOne)) == 1);
    EXPECT_TRUE(ring.Square(minusOne) == ring.One());
  }
}

// Multiply takes one operand of any value below 2^128 on either side, and
// the largest operands give the largest carries in the reduction's words:
// the product times 2^128 must equal a b mod n, below n.
TEST(Montgomery128, MultiplyTakesAnyValueOnEitherSide) {
  std::mt19937_64 rng(15);
  const UInt128 w = static_cast<UInt128>(1) << 64;
  for (UInt128 n : {UInt128{3}, w - 59, w + 1, (w << 25) + 1, kLimit - 1, kLimit - (w << 1) - 1,
                    RandomOddModulus(rng, 90), RandomOddModulus(rng, 126)}) {
    const Montgomery128 ring(n);
    for (int i = 0; i < 300; ++i) {
      const UInt128 below = i < 2 ? n - 1 - static_cast<UInt128>(i) % n : RandomBelow(rng, n);
      const UInt128 any = i < 2 ? kTop - static_cast<UInt128>(i) : RandomBits(rng, 128);
      for (const auto& [a, b] : {std::pair{any, below}, std::pair{below, any}}) {
        const UInt128 product = ring.Multiply(a, b);
        ASSERT_TRUE(product < n);
        ASSERT_TRUE(GmpModMul(product, ring.One(), n) == GmpModMul(a, b, n));
      }
    }
  }
}

// The plain C++ product, which Multiply is on other targets, gives what the
// assembly gives, and both are right: on the smallest moduli and those just
// below 2^127, on both sides of a word, for the operands 0, 1, n - 1 and the
// largest values either side may take.
TEST(Montgomery128, PortableMultiplyAgreesWithTheAssembly) {
  std::mt19937_64 rng(17);
  const UInt128 w = static_cast<UInt128>(1) << 64;
  std::vector<UInt128> moduli = {1, 3, 5, 7, w - 59, w - 1, w + 1, kLimit - 1, kLimit - 3, kLimit - (w << 1) - 1};
  for (const int bits : {2, 8, 33, 64, 65, 90, 100, 126, 127}) {
    for (int i = 0; i < 4; ++i) moduli.push_back(RandomOddModulus(rng, bits));
  }
  for (const UInt128 n : moduli) {
    const Montgomery128 ring(n);
    std::vector<UInt128> below = {0, 1, n - 1, n / 2, ring.One()};
    for (int i = 0; i < 60; ++i) below.push_back(RandomBelow(rng, n));
    const std::vector<UInt128> any = {kTop, kTop - 1, w - 1, w, RandomBits(rng, 128)};
    auto check = [&](UInt128 a, UInt128 b) {
      const UInt128 portable = ring.PortableMultiply(a, b);
      ASSERT_TRUE(portable == ring.Multiply(a, b)) << "modulus bits " << BitLength(n);
      ASSERT_TRUE(portable < n || n == 1);
      ASSERT_TRUE(GmpModMul(portable, ring.One(), n) == GmpModMul(a, b, n));
    };
    for (const UInt128 a : below) {
      for (const UInt128 b : below) check(a, b);
      for (const UInt128 b : any) {
        check(a, b);
        check(b, a);
      }
    }
  }
}

// Sums and differences of forms wrap at n exactly once, for the smallest and
// largest operands and for moduli whose words carry and borrow.
TEST(Montgomery128, AddAndSubtractWrapAtTheModulus) {
  std::mt19937_64 rng(16);
  const UInt128 w = static_cast<UInt128>(1) << 64;
  for (UInt128 n : {UInt128{3}, w - 59, w + 1, kLimit - 1, RandomOddModulus(rng, 90)}) {
    const Montgomery128 ring(n);
    std::vector<UInt128> values = {0, 1, n / 2, n / 2 + 1, n - 2, n - 1};
    if (n > w) values.insert(values.end(), {w - 1, w, n - w});
    for (int i = 0; i < 20; ++i) values.push_back(RandomBelow(rng, n));
    for (const UInt128 a : values) {
      for (const UInt128 b : values) {
        ASSERT_TRUE(ring.Add(a, b) == (a + b) % n);
        ASSERT_TRUE(ring.Subtract(a, b) == (a + (n - b)) % n);
      }
    }
  }
}

TEST(Montgomery128, ModulusOneMapsEverythingToZero) {
  // Modulo 1 the only residue is 0, so even the form of 1 must be 0.
  const Montgomery128 ring(1);
  NoEventPump pump;
  EXPECT_TRUE(ring.One() == 0);
  EXPECT_TRUE(ring.FromForm(ring.Power(ring.ToForm(7), 5, pump)) == 0);
}

TEST(Montgomery128, FormsCompareAsResidues) {
  const UInt128 n = (static_cast<UInt128>(1) << 89) - 1;  // prime
  const Montgomery128 ring(n);
  NoEventPump pump;
  EXPECT_TRUE(ring.ToForm(1) == ring.One());
  EXPECT_TRUE(ring.ToForm(n + 1) == ring.One());
  // Fermat: 3^(n-1) = 1, and (3^((n-1)/2))^2 = 1 by one stepping multiplication.
  const UInt128 half = ring.Power(ring.ToForm(3), (n - 1) / 2, pump);
  EXPECT_TRUE(ring.Multiply(half, half) == ring.One());
  // Modulo a prime, 1 has only the square roots 1 and -1; a composite n could have others.
  EXPECT_TRUE(half == ring.One() || half == ring.ToForm(n - 1));
}

TEST(Montgomery128, SteppingPowersAgreesWithDirectPowers) {
  std::mt19937_64 rng(14);
  NoEventPump pump;
  const UInt128 n = RandomOddModulus(rng, 90);
  const Montgomery128 ring(n);
  const UInt128 a = RandomBelow(rng, n);
  const UInt128 d = RandomBits(rng, 80);
  const UInt128 step = ring.Power(ring.ToForm(a), d, pump);
  UInt128 power = step;
  for (UInt128 k = 1; k <= 64; ++k) {
    // At this point power is the form of a^(k*d). With k up to 64 and d below 2^80 the product k *
    // d stays within 2^86, so it cannot wrap.
    ASSERT_TRUE(ring.FromForm(power) == GmpModPow(a, k * d, n));
    power = ring.Multiply(power, step);
  }
}

}  // namespace
}  // namespace quorbel
