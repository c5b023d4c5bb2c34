/*
 * Computes the same answer in two ways on 100,000 generated pairs and compares them: Gcd with
 * WalkedGcd, and IsDivisible with a QuotientFraction of zero. Where both operands are whole and
 * below 10^28 in size, GMP gives a third answer. RandomPair picks the kind of operands from the
 * index, OutcomeOf turns each call into a value or an error number, and the loops count
 * disagreements and describe the first. Fixed seeds make a failure come back with the same pairs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "gmp_oracle.h"
#include "numbers/divisibility.h"
#include "numbers/run_error.h"
#include "support/run_error_check.h"

namespace quorbel {
namespace {

constexpr int kPairs = 100000;

const Decimal kTenPow28 = Decimal::FromText("10000000000000000000000000000");

// Operand pairs as the search makes them (a 14-digit candidate and its
// 27-digit distance), exact multiples, equal pairs, pairs around 10^28, and
// random Decimals of every kind (negatives, scales, zeros, empty values).
std::pair<Decimal, Decimal> RandomPair(oracle::RandomDecimals& random, int i) {
  std::mt19937_64& engine = random.Engine();
  switch (i % 6) {
    case 0: {
      const Decimal candidate = Decimal::FromParts(10'000'000'000'000 + engine() % 90'000'000'000'000, 0, false);
      const Decimal n =
          Decimal::FromParts(oracle::RandomDecimals(engine()).NextCoefficient() % kTenPow28.RawCoefficient(), 0, false);
      return {candidate, (n - candidate).Abs()};
    }
    case 1: {
      // Both operands share this factor, so their gcd is rarely trivial. The second multiplier can
      // be 0, which also brings in zero divisors.
      const Decimal factor = Decimal::FromParts(1 + engine() % 1'000'000'007, 0, false);
      return {factor * static_cast<long long>(engine() % 1'000'000'000'000),
              factor * static_cast<long long>(engine() % 100'000)};
    }
    case 2: {
      const Decimal value = random.Next();
      return {value, value};
    }
    case 3:
      return {kTenPow28 - static_cast<long long>(engine() % 3), Decimal::FromParts(1 + engine() % 1000, 0, false)};
    // Indexes 4 and 5 of each six land here. The braces evaluate left to right, so a seed gives
    // the same pair whichever compiler is used.
    default: return {random.Next(), random.Next()};
  }
}

std::string Describe(const std::pair<Decimal, Decimal>& pair) {
  return oracle::Describe(pair.first) + ", " + oracle::Describe(pair.second);
}

using testing::OutcomeOf;

bool IsSmallWholeNonNegative(const Decimal& value) {
  return value.Scale() == 0 && !value.IsNegative() && value < kTenPow28;
}

TEST(GcdDifferentialTest, FastPathMatchesTheStepsAndGmp) {
  oracle::RandomDecimals random(21);
  int mismatches = 0;
  int gmpChecked = 0;
  std::string first;
  for (int i = 0; i < kPairs; ++i) {
    const auto pair = RandomPair(random, i);
    const auto fastOutcome = OutcomeOf([&] { return Gcd(pair.first, pair.second); });
    const auto stepsOutcome = OutcomeOf([&] { return WalkedGcd(pair.first, pair.second); });
    // A failed call has no value to compare, so the draw ends here: equal error numbers agree, and
    // different ones count as a mismatch.
    if (fastOutcome.error != 0 || stepsOutcome.error != 0) {
      // Only the steps can fail: a quotient of a scaled operand beyond the range.
      if (fastOutcome.error != stepsOutcome.error && mismatches++ == 0) first = Describe(pair);
      continue;
    }
    const Decimal& fast = *fastOutcome.value;
    const Decimal& steps = *stepsOutcome.value;
    bool same = oracle::SameDecimal(fast, steps);
    if (IsSmallWholeNonNegative(pair.first) && IsSmallWholeNonNegative(pair.second)) {
      mpz_class expected;
      mpz_gcd(expected.get_mpz_t(), oracle::ToMpz(pair.first.RawCoefficient()).get_mpz_t(),
              oracle::ToMpz(pair.second.RawCoefficient()).get_mpz_t());
      // GMP takes the gcd of 0 and n as n, while Gcd gives the empty value, so zeros need their
      // own expectation.
      const bool eitherZero = pair.first.IsZero() || pair.second.IsZero();
      same = same && (eitherZero ? fast.IsEmpty() : oracle::ToRational(fast) == mpq_class(expected));
      ++gmpChecked;
    }
    if (!same && mismatches++ == 0) {
      first = Describe(pair) + ": " + oracle::Describe(fast) + " against " + oracle::Describe(steps);
    }
  }
  EXPECT_EQ(mismatches, 0) << first;
  // Guards against a run that hardly reaches GMP. Kinds 0 and 1 always qualify and kind 3 does
  // unless it draws 10^28 itself, about 44,000 pairs against the 33,333 asked for.
  EXPECT_GT(gmpChecked, kPairs / 3);
}

TEST(IsDivisibleDifferentialTest, SameAnswerAsTheQuotientFraction) {
  oracle::RandomDecimals random(22);
  int mismatches = 0;
  int divisible = 0;
  std::string first;
  for (int i = 0; i < kPairs; ++i) {
    const auto pair = RandomPair(random, i);
    const auto fast = OutcomeOf([&] { return IsDivisible(pair.first, pair.second); });
    const auto fraction = OutcomeOf([&] { return QuotientFraction(pair.first, pair.second) == 0; });
    // Errors are compared too, so a zero divisor must fail with the same number both ways.
    bool same = fast.value == fraction.value && fast.error == fraction.error;
    // The sign does not affect divisibility and the raw coefficient carries none, so negative
    // operands qualify through Abs. A zero divisor is left out because IsDivisible throws for it.
    if (IsSmallWholeNonNegative(pair.first.Abs()) && IsSmallWholeNonNegative(pair.second.Abs()) &&
        !pair.second.IsZero()) {
      same = same && *fast.value == (mpz_divisible_p(oracle::ToMpz(pair.first.RawCoefficient()).get_mpz_t(),
                                                     oracle::ToMpz(pair.second.RawCoefficient()).get_mpz_t()) != 0);
    }
    if (fast.value.value_or(false)) ++divisible;
    if (!same && mismatches++ == 0) first = Describe(pair);
  }
  EXPECT_EQ(mismatches, 0) << first;
  // Equal pairs alone are a sixth of the draws, so agreement cannot rest on "not divisible"
  // answers only.
  EXPECT_GT(divisible, kPairs / 10);
}

TEST(IsDivisibleDifferentialTest, ProgressCountsAgainstAThousand) {
  for (long long count = 0; count <= 100000; ++count) {
    ASSERT_EQ(IsDivisible(Decimal(count), Decimal(1000)), count % 1000 == 0) << count;
  }
}

}  // namespace
}  // namespace quorbel
