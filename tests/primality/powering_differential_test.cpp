#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gmp_numbers.h"
#include "numbers/run_error.h"
#include "primality/hex_trial.h"
#include "primality/native_trial.h"
#include "primality/odd_part.h"
#include "primality/probable_prime.h"
#include "primality/screened_trials.h"
#include "support/counting_pump.h"
#include "support/random_draws.h"

namespace quorbel {
namespace {

using testing::CountingPump;
using testing::PowerOfTen;
using testing::ScriptedRandom;
using testing::ToDecimal;

// The walk's trials cost up to 2^s exponentiations; s stays at most this,
// just past the longest stepped trial, so that searched trials meet the
// the walk's steps too.
constexpr int kLargestTwoPower = 14;

int TwoPower(UInt128 nMinus1) {
  int s = 0;
  for (; nMinus1 % 2 == 0; nMinus1 /= 2) ++s;
  return s;
}

UInt128 Below(UInt128 bound, std::mt19937_64& bits) {
  const UInt128 wide = (static_cast<UInt128>(bits()) << 64) | bits();
  return wide % bound;
}

// n of every kind the test meets, all with n - 1 = 2^s d for s <= kLargestTwoPower.
std::vector<UInt128> Numbers(std::mt19937_64& bits) {
  std::vector<UInt128> numbers = {3, 5, 9,  15, 21,  25,   27,   45,   49,   65,   91,   105,   121,
                                  6, 8, 10, 12, 561, 1105, 1729, 2465, 2821, 6601, 8911, 41041, 62745};
  for (int i = 0; i < 100; ++i) numbers.push_back(Below(3000, bits) + 5);
  for (int i = 0; i < 126; ++i) {
    const int s = i < 120 ? 1 + i % 12 : 13 + i % 2;
    const UInt128 from = Below(PowerOfTen(1 + i % 27), bits) + 3;
    numbers.push_back(testing::PrimeWithTwoPower(s, from));                         // primes
    numbers.push_back((Below((from >> s) + 1, bits) | 1) * (UInt128{1} << s) + 1);  // mostly composites
  }
  for (int i = 0; i < 60; ++i) {
    const UInt128 p = testing::GmpNextPrime(Below(PowerOfTen(13), bits) + PowerOfTen(12));
    const UInt128 q = testing::GmpNextPrime(Below(PowerOfTen(14), bits) + PowerOfTen(13));
    numbers.push_back(p * q);
    numbers.push_back(Below(PowerOfTen(27), bits) + 3);  // odd or even, of any size
  }
  std::erase_if(numbers, [](UInt128 n) { return n < 3 || n >= PowerOfTen(27) || TwoPower(n - 1) > kLargestTwoPower; });
  return numbers;
}

TEST(NativeTrial, PassesExactlyWhenTheWalksTrialPasses) {
  std::mt19937_64 bits(17);
  int trials = 0, passing = 0;
  for (const UInt128 n : Numbers(bits)) {
    if (n % 2 == 0) continue;  // native trials take odd n
    const int s = TwoPower(n - 1);
    const UInt128 d = (n - 1) >> s;
    const Montgomery128 ring(n);
    for (const UInt128 a : {UInt128{1}, n - 1, Below(n - 1, bits) + 1, Below(n - 1, bits) + 1}) {
      NoEventPump pump;
      const bool written = HexTrialPasses(ToDecimal(a), ToDecimal(d), 1 << s, ToDecimal(n), pump);
      EXPECT_EQ(NativeTrialPasses(ring, a, d, 1 << s, pump), written)
          << "n = " << ToDecimal(n).ToText() << ", a = " << ToDecimal(a).ToText();
      ++trials;
      passing += written;
    }
  }
  EXPECT_GT(trials, 400);
  EXPECT_GT(passing, trials / 4);
}

// Every witness of the Carmichael numbers below 10^4, their strong liars
// among them, and the strong liars 2..23 of 3825123056546413051 (s = 1).
TEST(ScreenedTrials, PassExactlyWhenTheWalksTrialPassesForChosenWitnesses) {
  struct Chosen {
    UInt128 n;
    std::vector<UInt128> witnesses;
  };
  std::vector<Chosen> cases;
  for (const UInt128 n : {561, 1105, 1729, 2465, 2821, 6601, 8911}) {
    Chosen all{n, {}};
    for (UInt128 a = 1; a < n; ++a) all.witnesses.push_back(a);
    cases.push_back(all);
  }
  const UInt128 pseudoprime = 3825123056546413051ULL;
  cases.push_back({pseudoprime, {1, pseudoprime - 1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}});
  int passing = 0, trials = 0;
  for (const Chosen& c : cases) {
    const int s = TwoPower(c.n - 1);
    const UInt128 d = (c.n - 1) >> s;
    ScreenedTrials screened(c.n);
    for (const UInt128 a : c.witnesses) {
      NoEventPump pump;
      const bool written = HexTrialPasses(ToDecimal(a), ToDecimal(d), 1 << s, ToDecimal(c.n), pump);
      EXPECT_EQ(screened.Passes(a, d, 1 << s, pump), written)
          << "n = " << ToDecimal(c.n).ToText() << ", a = " << ToDecimal(a).ToText();
      passing += written;
      ++trials;
    }
  }
  EXPECT_GT(passing, 2000);  // among them 1, n - 1 and the liars of each number
  EXPECT_GT(trials - passing, 20000);
}

// Composites with and without small factors for every s from 1 to 12, each
// with witnesses 1, n - 1, a multiple of its smallest factor and random ones.
TEST(ScreenedTrials, PassExactlyWhenTheWalksTrialPassesOnRandomComposites) {
  std::mt19937_64 bits(41);
  int screenedOut = 0, trials = 0;
  for (int i = 0; i < 240; ++i) {
    const int s = 1 + i % 12;
    // Two of three have a small prime factor, the others only factors above 200.
    constexpr UInt128 kSmallPrimes[] = {3, 5, 7, 11, 13, 31, 127};
    const UInt128 small = i % 3 == 2 ? testing::GmpNextPrime(200 + bits() % 100000) : kSmallPrimes[i % 7];
    // n = small q = 1 mod 2^s for q = 1 / small mod 2^s plus a multiple of 2^s.
    const UInt128 step = UInt128{1} << s;
    const UInt128 q0 = InverseModPow2(small) & (step - 1);
    UInt128 n = 0;
    while (n < 3 || TwoPower(n - 1) != s) n = small * (q0 + step * (Below(PowerOfTen(1 + i % 18), bits) + 1));
    const UInt128 d = (n - 1) >> s;
    ScreenedTrials screened(n);
    const Montgomery128 ring(n);
    for (const UInt128 a : {UInt128{1}, n - 1, small * (Below(n / small - 1, bits) + 1), Below(n - 1, bits) + 1,
                            Below(n - 1, bits) + 1}) {
      NoEventPump pump;
      const bool written = HexTrialPasses(ToDecimal(a), ToDecimal(d), 1 << s, ToDecimal(n), pump);
      EXPECT_EQ(NativeTrialPasses(ring, a, d, 1 << s, pump), written);
      CountingPump screenedPump;
      EXPECT_EQ(screened.Passes(a, d, 1 << s, screenedPump), written)
          << "n = " << ToDecimal(n).ToText() << ", a = " << ToDecimal(a).ToText();
      // A trial the screen settles turns the pump only after its m steps, and
      // not at all where a search would take those steps.
      const long long settledTurns = (1 << s) <= kLongestWalkedTrial ? 1 << s : 0;
      if (!written && screenedPump.turns == settledTurns) ++screenedOut;
      ++trials;
    }
  }
  EXPECT_GT(screenedOut, trials / 4);
}

TEST(IsProbablePrime, NativeVerdictsEqualTheWalksStepsForTheSameDraws) {
  std::mt19937_64 bits(19);
  int primes = 0;
  for (const UInt128 value : Numbers(bits)) {
    std::vector<float> draws;
    draws.reserve(5);
    for (int j = 0; j < 5; ++j) draws.push_back(static_cast<float>(bits() >> 40) * 0x1p-24f);
    ScriptedRandom nativeDraws(draws), walkDraws(draws);
    NoEventPump pump;
    Decimal nativeN = ToDecimal(value), walkN = ToDecimal(value);
    const bool native = IsProbablePrime(nativeN, nativeDraws, pump, Powering::kNative);
    EXPECT_EQ(IsProbablePrime(walkN, walkDraws, pump, Powering::kWalk), native) << ToDecimal(value).ToText();
    EXPECT_EQ(nativeDraws.drawsTaken, walkDraws.drawsTaken);
    primes += native;
  }
  EXPECT_GT(primes, 40);
}

// Draws chosen so that trials pass: four strong liars then one witness of
// each kind, for the Carmichael numbers and 3825123056546413051; the verdict
// and the draws taken are those of the walk's steps.
TEST(IsProbablePrime, NativeVerdictsEqualTheWalksStepsForChosenDraws) {
  int primes = 0, calls = 0;
  for (const UInt128 value : {UInt128{561}, UInt128{1105}, UInt128{1729}, UInt128{2465}, UInt128{2821}, UInt128{6601},
                              UInt128{8911}, UInt128{3825123056546413051ULL}}) {
    const double n = static_cast<double>(value);
    std::vector<double> liars;
    const int s = TwoPower(value - 1);
    for (UInt128 a = 2; liars.size() < 4; ++a) {
      NoEventPump pump;
      if (HexTrialPasses(ToDecimal(a), ToDecimal((value - 1) >> s), 1 << s, ToDecimal(value), pump)) {
        liars.push_back(static_cast<double>(a));
      }
    }
    for (const double last : {1.0, n - 1, liars[0], 2.0, 3.0, 6.0, 10.0}) {
      std::vector<float> draws;
      draws.reserve(liars.size() + 1);
      for (const double w : liars) draws.push_back(testing::DrawForWitness(w, n));
      draws.push_back(testing::DrawForWitness(last, n));
      ScriptedRandom nativeDraws(draws), walkDraws(draws);
      NoEventPump pump;
      Decimal nativeN = ToDecimal(value), walkN = ToDecimal(value);
      const bool native = IsProbablePrime(nativeN, nativeDraws, pump, Powering::kNative);
      EXPECT_EQ(IsProbablePrime(walkN, walkDraws, pump, Powering::kWalk), native)
          << ToDecimal(value).ToText() << ", last witness " << last;
      EXPECT_EQ(nativeDraws.drawsTaken, walkDraws.drawsTaken);
      primes += native;
      ++calls;
    }
  }
  EXPECT_GT(primes, calls / 4);
  EXPECT_LT(primes, calls);
}

// The verdict of a whole test, or the error that ends it.
std::string Outcome(const Decimal& value, const std::vector<float>& draws, Powering powering, std::size_t& drawsTaken) {
  ScriptedRandom random(draws);
  NoEventPump pump;
  Decimal n = value;
  std::string outcome;
  try {
    outcome = IsProbablePrime(n, random, pump, powering) ? "prime" : "composite";
  } catch (const RunError& error) {
    outcome = "error " + std::to_string(error.Number());
  }
  drawsTaken = random.drawsTaken;
  return outcome;
}

// Above 2^92 no power read back reaches n - 1 and only a trial's first step
// can pass: the native test takes that step alone. Its verdicts, errors and
// draws are those of every step of the walk, for numbers whose steps are few
// enough to walk: odd and even, of 3 mod 4 above (2^96 - 1) / 5 (whose
// hexadecimal digits are those of n + 2), near 2^96 where the greatest
// exponent m d can pass the Decimal range, primes, cofactors with a fraction
// (left by the rounded quotients of a search above 10^28), and witnesses
// that pass.
TEST(IsProbablePrime, AboveTwoToThe92NativeVerdictsAndErrorsEqualTheWalksSteps) {
  constexpr UInt128 kTwoTo92 = UInt128{1} << 92;
  constexpr UInt128 kLargest = (UInt128{1} << 96) - 1;
  std::mt19937_64 bits(92);
  std::vector<UInt128> numbers = {kTwoTo92,     kTwoTo92 + 1,
                                  kTwoTo92 + 2, kLargest,
                                  kLargest - 1, UInt128{16} * PowerOfTen(27)};  // 1.6e28: s = 31 after a half rounds up
  for (int i = 0; i < 400; ++i) numbers.push_back(kTwoTo92 + 1 + Below(kLargest - kTwoTo92, bits));
  for (int i = 0; i < 100; ++i) numbers.push_back(kLargest / 5 + 1 + (Below(kLargest / 5, bits) | 3));
  for (UInt128 j = 0; j < 3000; ++j) numbers.push_back(kLargest - j);
  for (int i = 0; i < 40; ++i)
    numbers.push_back(testing::GmpNextPrime(kTwoTo92 + Below(kLargest - kTwoTo92 - 1000, bits)));
  std::vector<Decimal> values;
  values.reserve(numbers.size() + 200);
  for (const UInt128 value : numbers) values.push_back(ToDecimal(value));
  for (int i = 0; i < 200; ++i) {
    values.push_back(Decimal::FromParts(10 * kTwoTo92 + Below(kLargest - 10 * kTwoTo92, bits), 1, false));
  }
  int compared = 0, passed = 0, errors = 0;
  for (const Decimal& value : values) {
    // From s = 31 on the test ends with an overflow before its first step.
    const int s = HalvedOddPart(value).s;
    if (s > 12 && s < 31) continue;
    for (const bool passing : {false, true}) {
      std::vector<float> draws;
      draws.reserve(5);
      for (int j = 0; j < 5; ++j) draws.push_back(passing ? 0.0F : static_cast<float>(bits() >> 40) * 0x1p-24f);
      std::size_t nativeDraws = 0, walkDraws = 0;
      const std::string native = Outcome(value, draws, Powering::kNative, nativeDraws);
      ASSERT_EQ(native, Outcome(value, draws, Powering::kWalk, walkDraws)) << value.ToText();
      ASSERT_EQ(nativeDraws, walkDraws) << value.ToText();
      ++compared;
      passed += native == "prime";
      errors += native.starts_with("error");
    }
  }
  EXPECT_GT(compared, 1000);
  EXPECT_GT(passed, 100);
  EXPECT_GT(errors, 2);
}

}  // namespace
}  // namespace quorbel
