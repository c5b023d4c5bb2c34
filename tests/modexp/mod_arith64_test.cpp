/*
 * Checks Montgomery64 against GMP and against plain 128-bit remainders. Values go into Montgomery
 * form, through a product, square or power, and back out before they are compared, while sums and
 * differences are compared directly, since they need no conversion. The moduli run from 1 to the
 * largest 64-bit word.
 */
#include "modexp/mod_arith64.h"

#include <gtest/gtest.h>

#include <random>

#include "gmp_oracle.h"
#include "random_u128.h"

namespace quorbel {
namespace {

using testing::GmpModMul;
using testing::GmpModPow;
using testing::RandomBelow;
using testing::RandomBits;

TEST(Montgomery64, MatchesGmpOverAllWidths) {
  std::mt19937_64 rng(64);
  NoEventPump pump;
  for (int bits = 2; bits <= 64; ++bits) {
    for (int i = 0; i < 100; ++i) {
      // The top bit fixes the width at exactly `bits` and the low bit makes the modulus odd,
      // without which it has no inverse modulo a power of two.
      const auto n = static_cast<std::uint64_t>(RandomBits(rng, bits) | (static_cast<UInt128>(1) << (bits - 1)) | 1);
      const Montgomery64 ring(n);
      const auto a = static_cast<std::uint64_t>(RandomBelow(rng, n));
      const auto b = static_cast<std::uint64_t>(RandomBelow(rng, n));
      const std::uint64_t any = rng();
      const UInt128 e = RandomBits(rng, 1 + static_cast<int>(rng() % 128));
      ASSERT_EQ(ring.FromForm(ring.ToForm(any)), any % n);
      ASSERT_TRUE(ring.FromForm(ring.Multiply(ring.ToForm(a), ring.ToForm(b))) == GmpModMul(a, b, n));
      ASSERT_TRUE(ring.FromForm(ring.Power(ring.ToForm(a), e, pump)) == GmpModPow(a, e, n));
    }
  }
}

// Moduli near 2^64 make the sum of the high words carry past one word.
TEST(Montgomery64, MatchesGmpNearTheTopOfTheWord) {
  std::mt19937_64 rng(65);
  NoEventPump pump;
  for (const std::uint64_t n : {~0ULL, ~0ULL - 2, (1ULL << 63) + 1, 3ULL}) {
    const Montgomery64 ring(n);
    for (int i = 0; i < 500; ++i) {
      const auto a = static_cast<std::uint64_t>(RandomBelow(rng, n));
      const UInt128 e = RandomBits(rng, 64);
      ASSERT_TRUE(ring.FromForm(ring.Power(ring.ToForm(a), e, pump)) == GmpModPow(a, e, n));
    }
    // n - 1 is -1 modulo n, so its square must be 1.
    EXPECT_EQ(ring.FromForm(ring.Square(ring.ToForm(n - 1))), 1u);
  }
  // Modulo 1 the only residue is 0.
  EXPECT_EQ(Montgomery64(1).FromForm(Montgomery64(1).ToForm(5)), 0u);
}

// Sums of forms may pass 2^64 when n is near it: they still wrap at n once.
TEST(Montgomery64, AddAndSubtractWrapAtTheModulus) {
  for (std::uint64_t n : {std::uint64_t{3}, std::uint64_t{1} << 33 | 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 58}) {
    const Montgomery64 ring(n);
    const std::uint64_t values[] = {0, 1, n / 2, n / 2 + 1, n - 2, n - 1};
    for (const std::uint64_t a : values) {
      for (const std::uint64_t b : values) {
        EXPECT_EQ(ring.Add(a, b), static_cast<std::uint64_t>((static_cast<UInt128>(a) + b) % n));
        // Adding n before taking b away keeps the unsigned value from going below zero: for a = 0
        // and b = n - 1 it leaves 1.
        EXPECT_EQ(ring.Subtract(a, b), static_cast<std::uint64_t>((static_cast<UInt128>(a) + n - b) % n));
      }
    }
  }
}

}  // namespace
}  // namespace quorbel
