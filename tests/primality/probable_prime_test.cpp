#include "primality/probable_prime.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gmp_numbers.h"
#include "numbers/run_error.h"
#include "support/counting_pump.h"
#include "support/random_draws.h"
#include "support/run_error_check.h"

namespace quorbel {
namespace {

using testing::CountingPump;
using testing::DrawForWitness;
using testing::ScriptedRandom;
using testing::ToDecimal;

constexpr Stepping kBothSteppings[] = {Stepping::kNative, Stepping::kWalk};

bool DefaultVerdict(UInt128 n) {
  Decimal value = ToDecimal(n);
  ClockRandomSource random;
  NoEventPump pump;
  return IsProbablePrime(value, random, pump);
}

TEST(IsProbablePrime, EveryPrimeOfEverySizeAndEveryPowerOfTwoPasses) {
  EXPECT_TRUE(DefaultVerdict(2));  // the one prime with s = 0
  int primes = 0;
  for (int s = 1; s <= 30; ++s) {
    for (int digits = 1; digits <= 27; ++digits) {
      const UInt128 p = testing::PrimeWithTwoPower(s, testing::PowerOfTen(digits - 1));
      if (p >= testing::PowerOfTen(digits)) continue;
      SCOPED_TRACE(ToDecimal(p).ToText() + ", s = " + std::to_string(s));
      EXPECT_TRUE(DefaultVerdict(p));
      ++primes;
    }
  }
  EXPECT_GT(primes, 600);
}

// n = 9: s = 3, d = 1, m = 8, so x runs through the powers w^k mod 9.
struct NineCase {
  int witness;
  int passingStep;  // 0: no step passes
};
constexpr NineCase kNineCases[] = {
    {1, 1},  // x = 1 at k = 1
    {2, 3},  // 2, 4, 8
    {3, 0},  // 3, 0, 0, ...
    {4, 0},  // 4, 7, 1, 4, ...: x = 1 at k = 3 does not pass
    {5, 3},  // 5, 7, 8
    {6, 0},  // 6, 0, 0, ...
    {7, 0},  // 7, 4, 1, 7, ...
    {8, 1},  // 8 = n - 1
};

TEST(IsProbablePrime, NineIsJudgedByItsWitnessesDrawnFiveTimes) {
  for (const NineCase& c : kNineCases) {
    for (const Stepping stepping : kBothSteppings) {
      SCOPED_TRACE("witness " + std::to_string(c.witness));
      Decimal n = 9;
      ScriptedRandom random(std::vector<float>(5, DrawForWitness(c.witness, 9)));
      CountingPump pump;
      const bool passes = c.passingStep != 0;
      EXPECT_EQ(IsProbablePrime(n, random, pump, stepping), passes);
      EXPECT_EQ(random.reseeds, 1);
      EXPECT_EQ(random.drawsTaken, passes ? 5u : 1u);
      // A turn after every failing step and between trials; the natively
      // stepped powers of d = 1 need no squaring.
      if (stepping == Stepping::kNative) {
        EXPECT_EQ(pump.turns, passes ? 5 * (c.passingStep - 1) + 4 : 8);
      }
    }
  }
}

struct DrawsCase {
  int n;
  std::vector<int> witnesses;
  bool verdict;
  long long nativeTurns;
};

class ScriptedDrawsTest : public ::testing::TestWithParam<DrawsCase> {};

TEST_P(ScriptedDrawsTest, FirstFailingTrialDecides) {
  const DrawsCase& c = GetParam();
  std::vector<float> draws;
  for (const int w : c.witnesses) draws.push_back(DrawForWitness(w, c.n));
  for (const Stepping stepping : kBothSteppings) {
    Decimal n = c.n;
    ScriptedRandom random(draws);
    CountingPump pump;
    EXPECT_EQ(IsProbablePrime(n, random, pump, stepping), c.verdict);
    EXPECT_EQ(random.drawsTaken, c.witnesses.size());
    if (stepping == Stepping::kNative) {
      EXPECT_EQ(pump.turns, c.nativeTurns);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Witnesses, ScriptedDrawsTest,
    ::testing::Values(DrawsCase{9, {2, 2, 4}, false, 2 + 1 + 2 + 1 + 8},
                      DrawsCase{9, {1, 2, 5, 8, 3}, false, 0 + 1 + 2 + 1 + 2 + 1 + 0 + 1 + 8},
                      DrawsCase{9, {1, 2, 5, 8, 8}, true, 0 + 1 + 2 + 1 + 2 + 1 + 0 + 1 + 0},
                      // n = 3: 1 passes with x = 1, 2 with x = n - 1, both at k = 1.
                      DrawsCase{3, {1, 2, 2, 1, 2}, true, 4},
                      // Even n: s = 0, one step x = a^(n - 1) mod n; 1 and n - 1 pass.
                      DrawsCase{10, {1, 9, 9, 1, 1}, true, 4 + 5 * 3},  // 3 squarings for the exponent 9
                      DrawsCase{10, {9, 3}, false, 1 + 3 + 3 + 1}, DrawsCase{6, {5, 5, 1, 5, 1}, true, 4 + 5 * 2},
                      DrawsCase{6, {2}, false, 2 + 1},
                      // n = 21, d = 5, m = 4: 2^5 is 4 mod 7, of odd order, so no power is
                      // -1 mod 7; the small factor 7 settles the trial without the two
                      // squarings of 2^5, leaving the four turns of the failing steps.
                      DrawsCase{21, {2}, false, 4},
                      // 5^5 is 2 mod 3 and 3 mod 7, both -1 at k = 3: the screen leaves
                      // the trial open, and 5^15 = 20 passes it at k = 3. Open trials take
                      // the two squarings of a^5 besides their failing steps.
                      DrawsCase{21, {1, 20, 5, 2}, false, 2 + 1 + 2 + 1 + (2 + 2) + 1 + 4}),
    [](const auto& paramInfo) {
      std::string name = "N" + std::to_string(paramInfo.param.n) + "Witnesses";
      for (const int w : paramInfo.param.witnesses) name += "_" + std::to_string(w);
      return name;
    });

TEST(IsProbablePrime, TwoAndFourAndAnythingBelowTwoNeedNoDraw) {
  const std::pair<int, bool> cases[] = {{2, true}, {4, false}, {1, false}, {0, false}, {-7, false}};
  for (const auto& [value, verdict] : cases) {
    Decimal n = value;
    ScriptedRandom random({});
    CountingPump pump;
    EXPECT_EQ(IsProbablePrime(n, random, pump), verdict) << value;
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(random.drawsTaken, 0u);
    EXPECT_EQ(pump.turns, 0);
  }
}

TEST(IsProbablePrime, ConvertsTheArgumentInPlace) {
  Decimal empty;
  ScriptedRandom random({});
  NoEventPump pump;
  EXPECT_FALSE(IsProbablePrime(empty, random, pump));
  EXPECT_FALSE(empty.IsEmpty());
  EXPECT_EQ(empty.ToText(), "0");

  Decimal scaled = Decimal::FromText("97.000");
  ClockRandomSource clock;
  EXPECT_TRUE(IsProbablePrime(scaled, clock, pump));
  EXPECT_EQ(scaled, 97);
}

TEST(IsProbablePrime, TwoToThe31DividingNMinusOneOverflowsInTheFirstTrial) {
  for (const char* text : {"2147483649", "6442450945", "4294967297", "5497558138881"}) {
    Decimal n = Decimal::FromText(text);
    ScriptedRandom random({0.5f});
    NoEventPump pump;
    EXPECT_EQ(testing::RaisedErrorNumber([&] { IsProbablePrime(n, random, pump); }), testing::kOverflow) << text;
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.drawsTaken, 1u);
  }
}

// Semiprimes of 27 digits: a 13-digit and a 14-digit prime.
std::vector<UInt128> Semiprimes() {
  std::mt19937_64 bits(27);
  std::vector<UInt128> semiprimes;
  while (semiprimes.size() < 4) {
    const UInt128 p = testing::GmpNextPrime(testing::PowerOfTen(12) + bits() % (9 * testing::PowerOfTen(12)));
    const UInt128 q = testing::GmpNextPrime(testing::PowerOfTen(13) + bits() % (9 * testing::PowerOfTen(13)));
    if (p * q >= testing::PowerOfTen(26) && p * q < testing::PowerOfTen(27)) semiprimes.push_back(p * q);
  }
  return semiprimes;
}

TEST(IsProbablePrime, RejectsCarmichaelNumbersStrongPseudoprimesAndSemiprimes) {
  std::vector<UInt128> composites = {561, 41041, 62745, 75361, 126217, 278545, 340561, 3825123056546413051ULL};
  composites.push_back(static_cast<UInt128>(331704406467ULL) * 10000000000000ULL + 9887385961981ULL);
  for (const UInt128 n : Semiprimes()) composites.push_back(n);
  // A random witness of each passes with odds of at most 1/4 (these strong
  // pseudoprimes) and far less for the others; 4 calls of 10 judging prime
  // would take odds below 10^-9.
  for (const UInt128 n : composites) {
    int judgedPrime = 0;
    for (int call = 0; call < 10; ++call) judgedPrime += DefaultVerdict(n);
    EXPECT_LE(judgedPrime, 3) << ToDecimal(n).ToText();
  }
}

TEST(QuotientFractionR8, IsTheFractionOfTheQuotientAsADouble) {
  EXPECT_EQ(QuotientFractionR8(9, 2), 0.5);
  EXPECT_EQ(QuotientFractionR8(8, 2), 0.0);
  EXPECT_EQ(QuotientFractionR8(Decimal::FromText("1000000000000000000000000001"), 2), 0.5);
  EXPECT_NEAR(QuotientFractionR8(1, 3), 1.0 / 3, 1e-15);
}

}  // namespace
}  // namespace quorbel
