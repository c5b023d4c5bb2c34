#include "primality/small_factor_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "gmp_numbers.h"
#include "primality/small_factors.h"

namespace quorbel {
namespace {

using testing::PowerOfTen;
using testing::ToDecimal;

UInt128 Wide(std::mt19937_64& bits) { return (static_cast<UInt128>(bits()) << 64) | bits(); }

std::uint32_t DividingPrimes(UInt128 n) {
  std::uint32_t set = 0;
  for (int i = 0; i < kSmallPrimeCount; ++i) set |= static_cast<std::uint32_t>(n % kOddSmallPrimes[i] == 0) << i;
  return set;
}

TEST(OddSmallPrimeFactors, AreThePrimesThatLeaveNoRemainder) {
  EXPECT_EQ(kOddSmallPrimes.front(), 3u);
  EXPECT_EQ(kOddSmallPrimes.back(), kLargestSmallPrime);
  std::mt19937_64 bits(31);
  for (int i = 0; i < 20000; ++i) {
    // Products of a few small primes, times a random number of any width.
    UInt128 n = Wide(bits) >> (bits() % 128);
    for (int j = 0; j < i % 4; ++j) n *= kOddSmallPrimes[bits() % kSmallPrimeCount];
    EXPECT_EQ(OddSmallPrimeFactors(n), DividingPrimes(n)) << ToDecimal(n % PowerOfTen(28)).ToText();
  }
  EXPECT_EQ(OddSmallPrimeFactors(0), (std::uint64_t{1} << kSmallPrimeCount) - 1);
  EXPECT_EQ(OddSmallPrimeFactors(~UInt128{0}), DividingPrimes(~UInt128{0}));
}

UInt128 PowerMod(UInt128 base, UInt128 exponent, std::uint32_t p) {
  UInt128 power = 1;
  for (base %= p; exponent != 0; exponent >>= 1, base = base * base % p) {
    if ((exponent & 1) != 0) power = power * base % p;
  }
  return power;
}

// The screen by its definition: the trial can pass mod the small primes when
// y = a^d is 1 mod all of them, or y^k is p - 1 mod all of them for one k <= m,
// found by walking k; the residues repeat after lcm(p - 1) steps.
bool WalkedScreenFails(std::uint32_t set, UInt128 a, UInt128 d, std::int32_t m) {
  std::vector<std::uint32_t> primes, y;
  std::int64_t period = 1;
  for (int i = 0; i < kSmallPrimeCount; ++i) {
    if ((set >> i & 1) == 0) continue;
    primes.push_back(kOddSmallPrimes[i]);
    y.push_back(static_cast<std::uint32_t>(PowerMod(a, d, kOddSmallPrimes[i])));
    period = std::lcm(period, std::int64_t{kOddSmallPrimes[i] - 1});
  }
  if (primes.empty()) return false;
  if (std::all_of(y.begin(), y.end(), [](std::uint32_t r) { return r == 1; })) return false;
  std::vector<std::uint32_t> power = y;
  for (std::int64_t k = 1; k <= std::min<std::int64_t>(m, period); ++k) {
    bool allMinusOne = true;
    for (std::size_t j = 0; j < primes.size(); ++j) {
      allMinusOne = allMinusOne && power[j] == primes[j] - 1;
      power[j] = power[j] * y[j] % primes[j];
    }
    if (allMinusOne) return false;
  }
  return true;
}

TEST(SmallFactorsFailTrial, FailsExactlyWhenNoStepCanPassModTheSmallPrimes) {
  std::mt19937_64 bits(37);
  int fails = 0, open = 0;
  for (int i = 0; i < 6000; ++i) {
    // One to four small primes, some of them repeated, and every m up to
    // 2^20; beyond 64 steps at most two primes keep the walk short.
    const auto m = static_cast<std::int32_t>(1) << (i % 21);
    UInt128 n = 1;
    for (int j = 0; j <= (m > 64 ? i % 2 : i % 4); ++j) n *= kOddSmallPrimes[bits() % kSmallPrimeCount];
    const std::uint32_t set = DividingPrimes(n);
    const UInt128 a = i % 7 == 0 ? 1 : Wide(bits) >> 40;
    const UInt128 d = (Wide(bits) >> (40 + bits() % 80)) | 1;
    const bool expected = WalkedScreenFails(set, a, d, m);
    EXPECT_EQ(SmallFactorsFailTrial(set, a, d, m), expected)
        << "n = " << ToDecimal(n).ToText() << ", a = " << ToDecimal(a).ToText() << ", d = " << ToDecimal(d).ToText()
        << ", m = " << m;
    (expected ? fails : open) += 1;
  }
  EXPECT_GT(fails, 1000);
  EXPECT_GT(open, 1000);
  EXPECT_FALSE(SmallFactorsFailTrial(0, 2, 3, 4));  // no small factor, nothing shown
}

}  // namespace
}  // namespace quorbel
