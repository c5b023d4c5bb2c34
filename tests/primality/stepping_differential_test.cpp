/*
 * Compares the native primality arithmetic with the steps as written, which serve as the
 * reference. Numbers mixes fixed, random, prime and composite values from a seeded generator; one
 * test runs single trials over them, the other the whole test on scripted draws. Minimum counts at
 * the end of both tests keep an empty or one-sided list from passing.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gmp_numbers.h"
#include "primality/hex_trial.h"
#include "primality/native_trial.h"
#include "primality/probable_prime.h"
#include "test_doubles.h"

namespace quorbel {
namespace {

using testing::PowerOfTen;
using testing::ScriptedRandom;
using testing::ToDecimal;

// Trials as written cost up to 2^s exponentiations; s stays at most this,
// just past the longest stepped trial, so that searched trials meet the
// steps as written too.
constexpr int kLargestTwoPower = 14;

// n_minus_1 must not be 0, which halves to itself and would never leave the loop. For n = 561, 560
// halves to 35 in four steps, so s = 4.
int TwoPower(UInt128 n_minus_1) {
  int s = 0;
  for (; n_minus_1 % 2 == 0; n_minus_1 /= 2) ++s;
  return s;
}

// Reduces 128 random bits modulo bound, which must not be 0; the result runs from 0 to bound - 1.
UInt128 Below(UInt128 bound, std::mt19937_64& bits) {
  const UInt128 wide = (static_cast<UInt128>(bits()) << 64) | bits();
  return wide % bound;
}

// n of every kind the test meets, all with n - 1 = 2^s d for s <= kLargestTwoPower.
std::vector<UInt128> Numbers(std::mt19937_64& bits) {
  std::vector<UInt128> numbers = {3, 5, 9, 15, 21, 25, 27, 45, 49, 65, 91, 105, 121, 6, 8, 10, 12,
                                  561, 1105, 1729, 2465, 2821, 6601, 8911, 41041, 62745};
  for (int i = 0; i < 100; ++i) numbers.push_back(Below(3000, bits) + 5);
  for (int i = 0; i < 126; ++i) {
    const int s = i < 120 ? 1 + i % 12 : 13 + i % 2;
    const UInt128 from = Below(PowerOfTen(1 + i % 27), bits) + 3;
    numbers.push_back(testing::PrimeWithTwoPower(s, from));                   // primes
    // The odd cofactor makes s the exact power of two in n - 1; the + 1 keeps the bound above 0
    // when from is less than 2^s.
    numbers.push_back((Below((from >> s) + 1, bits) | 1) * (UInt128{1} << s) + 1);  // mostly composites
  }
  for (int i = 0; i < 60; ++i) {
    const UInt128 p = testing::GmpNextPrime(Below(PowerOfTen(13), bits) + PowerOfTen(12));
    const UInt128 q = testing::GmpNextPrime(Below(PowerOfTen(14), bits) + PowerOfTen(13));
    numbers.push_back(p * q);
    numbers.push_back(Below(PowerOfTen(27), bits) + 3);  // odd or even, of any size
  }
  // n < 3 is tested first, so that TwoPower never gets 0; a product p * q can pass 10^27 and is
  // dropped here.
  std::erase_if(numbers, [](UInt128 n) { return n < 3 || n >= PowerOfTen(27) || TwoPower(n - 1) > kLargestTwoPower; });
  return numbers;
}

TEST(NativeTrial, PassesExactlyWhenTheTrialAsWrittenPasses) {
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

TEST(IsProbablePrime, NativeVerdictsEqualTheStepsAsWrittenForTheSameDraws) {
  std::mt19937_64 bits(19);
  int primes = 0;
  for (const UInt128 value : Numbers(bits)) {
    std::vector<float> draws;
    // 24 random bits fit a float exactly, so a draw runs from 0 to 1 - 2^-24 and never rounds up
    // to 1.
    for (int j = 0; j < 5; ++j) draws.push_back(static_cast<float>(bits() >> 40) * 0x1p-24f);
    ScriptedRandom native_draws(draws), written_draws(draws);
    NoEventPump pump;
    Decimal native_n = ToDecimal(value), written_n = ToDecimal(value);
    const bool native = IsProbablePrime(native_n, native_draws, pump, Stepping::kNative);
    EXPECT_EQ(IsProbablePrime(written_n, written_draws, pump, Stepping::kAsWritten), native)
        << ToDecimal(value).ToText();
    // Equal verdicts alone could hide a run that stopped at a different draw.
    EXPECT_EQ(native_draws.draws_taken, written_draws.draws_taken);
    primes += native;
  }
  EXPECT_GT(primes, 40);
}

}  // namespace
}  // namespace quorbel
