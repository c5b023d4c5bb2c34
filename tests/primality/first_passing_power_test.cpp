#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "gmp_numbers.h"
#include "primality/native_trial.h"
#include "primality/power_search.h"
#include "support/counting_pump.h"

namespace quorbel {
namespace {

using testing::CountingPump;
using testing::GmpIsPrime;
using testing::GmpNextPrime;
using testing::ToDecimal;

using PassingPower = std::optional<std::int32_t>;

UInt128 Form(const Montgomery128& ring, UInt128 x) { return ring.ToForm(x % ring.Modulus()); }

TEST(WalkedFirstPassingPower, TurnsThePumpAfterEveryFailingStep) {
  const Montgomery128 ring(9);
  struct Case {
    UInt128 y;
    PassingPower step;
  };
  // y = 4: 4, 7, 1, 4, ... meets 1 at k = 3, which does not pass.
  for (const Case& c : {Case{1, 1}, Case{8, 1}, Case{2, 3}, Case{4, std::nullopt}, Case{0, std::nullopt}}) {
    CountingPump pump;
    EXPECT_EQ(WalkedFirstPassingPower(ring, Form(ring, c.y), 8, pump), c.step);
    EXPECT_EQ(pump.turns, c.step ? *c.step - 1 : 8);
  }
}

// The smallest passing step, by walking every step: the reference for the search.
PassingPower WalkedPower(const Montgomery128& ring, UInt128 y, std::int32_t m) {
  NoEventPump pump;
  return WalkedFirstPassingPower(ring, y, m, pump);
}

PassingPower SearchedPower(const Montgomery128& ring, UInt128 y, std::int32_t m) {
  NoEventPump pump;
  return SearchedFirstPassingPower(ring, y, m, pump);
}

// A prime 3 mod 4 above `from`. Modulo a product of such primes -1 is a
// power of y when y is a non-residue modulo each of them, as -z^2 is.
UInt128 PrimeThreeModFour(UInt128 from) {
  UInt128 p = GmpNextPrime(from);
  while (p % 4 != 3) p = GmpNextPrime(p);
  return p;
}

// Small composites have powers of -1 at every kind of step, and zero divisors.
TEST(SearchedFirstPassingPower, FindsTheStepTheWalkFindsModuloSmallComposites) {
  std::mt19937_64 bits(3);
  int passing = 0;
  for (int i = 0; i < 150; ++i) {
    const UInt128 p = PrimeThreeModFour(bits() % 1000);
    const UInt128 q = PrimeThreeModFour(bits() % 1000);
    const UInt128 n = p * q * (i % 3 == 0 ? PrimeThreeModFour(bits() % 50) : 1);
    const Montgomery128 ring(n);
    // Of every five y one shares the factor p with n and two are -z^2.
    const UInt128 z = Form(ring, bits());
    const UInt128 y = i % 5 == 0  ? Form(ring, p * (bits() % q + 1))
                      : i % 5 < 3 ? n - ring.Multiply(z, z)
                                  : Form(ring, bits());
    const std::int32_t m = std::int32_t{1} << (13 + i % 6);
    const PassingPower walked = WalkedPower(ring, y, m);
    EXPECT_EQ(SearchedPower(ring, y, m), walked)
        << "n = " << ToDecimal(n).ToText() << ", y = " << ToDecimal(ring.FromForm(y)).ToText() << ", m = " << m;
    passing += walked.has_value();
  }
  EXPECT_GT(passing, 20);
}

// y = g^((p - 1) / (2 q)) for an odd prime q with y^q = -1 and y != -1 has
// order 2q, so its smallest passing step is q.
struct OrderedWitness {
  UInt128 p;
  UInt128 y;  // a Montgomery form modulo p
};

OrderedWitness WitnessWithPower(UInt128 q, std::mt19937_64& bits) {
  UInt128 c = static_cast<UInt128>(bits() >> 1) << 10;
  while (!GmpIsPrime(2 * q * c + 1)) ++c;
  const UInt128 p = 2 * q * c + 1;
  const Montgomery128 ring(p);
  NoEventPump pump;
  while (true) {
    const UInt128 y = ring.Power(Form(ring, bits()), c, pump);
    if (ring.Power(y, q, pump) == p - ring.One() && y != p - ring.One()) return {p, y};
  }
}

TEST(SearchedFirstPassingPower, FindsLargeStepsAtTheirExactPlace) {
  std::mt19937_64 bits(5);
  for (const int s : {13, 16, 20, 24, 27, 30}) {
    const std::int32_t m = std::int32_t{1} << s;
    // The largest prime step that fits, one in the middle, and the first beyond m.
    UInt128 largest = m - 1;
    while (!GmpIsPrime(largest)) --largest;
    for (const UInt128 q : {largest, GmpNextPrime(m / 3), GmpNextPrime(m)}) {
      const OrderedWitness w = WitnessWithPower(q, bits);
      const Montgomery128 ring(w.p);
      const PassingPower expected =
          q <= static_cast<UInt128>(m) ? PassingPower(static_cast<std::int32_t>(q)) : std::nullopt;
      EXPECT_EQ(SearchedPower(ring, w.y, m), expected) << "s = " << s << ", q = " << ToDecimal(q).ToText();
      if (s <= 20) {
        EXPECT_EQ(WalkedPower(ring, w.y, m), expected);
      }
    }
  }
}

TEST(SearchedFirstPassingPower, SettlesPrimeModuliByTheSquaringChain) {
  std::mt19937_64 bits(7);
  for (int s = 13; s <= 30; ++s) {
    const UInt128 p = testing::PrimeWithTwoPower(s, testing::PowerOfTen(26));
    const Montgomery128 ring(p);
    NoEventPump none;
    const UInt128 y = ring.Power(Form(ring, bits()), (p - 1) >> s, none);
    CountingPump pump;
    const PassingPower step = SearchedFirstPassingPower(ring, y, std::int32_t{1} << s, pump);
    ASSERT_TRUE(step.has_value()) << s;
    EXPECT_EQ(*step & (*step - 1), 0) << "a power of two";
    if (s <= 20) {
      EXPECT_EQ(WalkedPower(ring, y, std::int32_t{1} << s), step);
    }
    EXPECT_EQ(pump.turns, 0);
  }
}

TEST(SearchedFirstPassingPower, TurnsThePumpThroughoutALongSearch) {
  // Modulo a prime whose group order has a large odd part, a y of odd order
  // never reaches -1 and takes the whole search.
  std::mt19937_64 bits(11);
  const OrderedWitness w = WitnessWithPower(GmpNextPrime(std::int32_t{1} << 30), bits);
  const Montgomery128 ring(w.p);
  const UInt128 oddOrder = ring.Multiply(w.y, w.y);
  CountingPump pump;
  EXPECT_EQ(SearchedFirstPassingPower(ring, oddOrder, std::int32_t{1} << 30, pump), std::nullopt);
  // 2^15 baby steps and 2^15 giant steps.
  EXPECT_GE(pump.turns, 2 * 32768 / kMultiplicationsPerSearchTurn - 1);
}

TEST(FirstPassingPower, StepsShortTrialsAndSearchesLongOnes) {
  const Montgomery128 ring(9);
  const UInt128 four = Form(ring, 4);
  CountingPump stepped;
  EXPECT_EQ(FirstPassingPower(ring, four, kLongestWalkedTrial, stepped), std::nullopt);
  EXPECT_EQ(stepped.turns, kLongestWalkedTrial);
  CountingPump searched;
  EXPECT_EQ(FirstPassingPower(ring, four, 2 * kLongestWalkedTrial, searched), std::nullopt);
  EXPECT_LT(searched.turns, kLongestWalkedTrial);
}

}  // namespace
}  // namespace quorbel
