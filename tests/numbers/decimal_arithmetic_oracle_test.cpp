/*
 * Compares Decimal arithmetic, floor and ordering with exact rational arithmetic in GMP on random
 * operands. Each operation yields an outcome, a value or an error number, so an overflow is
 * compared like a result. The expected outcome is the exact rational rounded by the oracle, or an
 * overflow if no Decimal can hold it. Mismatches are counted and only the first is described,
 * which keeps a widespread failure readable. Fixed cases at the very edge of the range complete
 * the random ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "gmp_oracle.h"
#include "numbers/decimal.h"
#include "numbers/decimal_rounding.h"
#include "numbers/run_error.h"
#include "numbers/wide_uint.h"
#include "support/run_error_check.h"

namespace quorbel {
namespace {

// The result of an operation: a Decimal, or the number of the error it raised.
using Outcome = testing::Outcome<Decimal>;

// The operation is passed unevaluated, so that an error it raises becomes part of the outcome
// instead of ending the test.
Outcome Attempt(const std::function<Decimal()>& operation) { return testing::OutcomeOf(operation); }

std::string Describe(const Outcome& outcome) {
  return outcome.value ? oracle::Describe(*outcome.value) : "error " + std::to_string(outcome.error);
}

// A value never equals an error, and two errors are equal only if their numbers are.
bool Same(const Outcome& a, const Outcome& b) {
  if (a.value.has_value() != b.value.has_value()) return false;
  return a.value ? oracle::SameDecimal(*a.value, *b.value) : a.error == b.error;
}

// maxScale is the largest number of decimals the result may keep; an empty result from the oracle
// stands for overflow.
Outcome RoundedOrOverflow(const mpq_class& exact, int maxScale) {
  const std::optional<Decimal> rounded = oracle::Rounded(exact, maxScale);
  return rounded ? Outcome{rounded, 0} : Outcome{std::nullopt, testing::kOverflow};
}

// Runs an operation on random operand pairs against what the oracle expects,
// and counts how many fit (so that both fitting and overflowing results are seen).
struct Tally {
  int mismatches = 0;
  // Counts values produced by the code under test, whether or not they match.
  int fitting = 0;
  std::string firstMismatch;
};

// Both callbacks get the same pair. The seed fixes the sequence of pairs, so different seeds give
// the operations different operands.
Tally Compare(std::uint64_t seed, const std::function<Outcome(const Decimal&, const Decimal&)>& actual,
              const std::function<Outcome(const Decimal&, const Decimal&)>& expected) {
  oracle::RandomDecimals random(seed);
  Tally tally;
  for (int i = 0; i < oracle::kOperations; ++i) {
    const Decimal a = random.Next();
    const Decimal b = random.Next();
    const Outcome got = actual(a, b);
    const Outcome want = expected(a, b);
    if (got.value) ++tally.fitting;
    // The increment is reached only on a mismatch, and its old value is 0 just once, so the text
    // keeps the first failing pair.
    if (!Same(got, want) && tally.mismatches++ == 0) {
      tally.firstMismatch =
          oracle::Describe(a) + ", " + oracle::Describe(b) + ": got " + Describe(got) + ", want " + Describe(want);
    }
  }
  return tally;
}

TEST(DecimalOracleTest, AdditionAndSubtractionRoundOnlyWhenTheDigitsDoNotFit) {
  // An exact sum needs no more decimals than the operand with more of them: 1.5 + 2.25 has two.
  // Rounding can then only come from a coefficient that is too long.
  const auto naturalScale = [](const Decimal& a, const Decimal& b) { return std::max(a.Scale(), b.Scale()); };
  const Tally sums = Compare(
      1, [](const Decimal& a, const Decimal& b) { return Attempt([&] { return a + b; }); },
      [naturalScale](const Decimal& a, const Decimal& b) {
        return RoundedOrOverflow(oracle::ToRational(a) + oracle::ToRational(b), naturalScale(a, b));
      });
  EXPECT_EQ(sums.mismatches, 0) << sums.firstMismatch;
  // Without this the test could pass while comparing little but overflows.
  EXPECT_GT(sums.fitting, oracle::kOperations / 2);
  const Tally differences = Compare(
      2, [](const Decimal& a, const Decimal& b) { return Attempt([&] { return a - b; }); },
      [naturalScale](const Decimal& a, const Decimal& b) {
        return RoundedOrOverflow(oracle::ToRational(a) - oracle::ToRational(b), naturalScale(a, b));
      });
  EXPECT_EQ(differences.mismatches, 0) << differences.firstMismatch;
  EXPECT_GT(differences.fitting, oracle::kOperations / 2);
}

TEST(DecimalOracleTest, MultiplicationRoundsHalfToEven) {
  const Tally products = Compare(
      3, [](const Decimal& a, const Decimal& b) { return Attempt([&] { return a * b; }); },
      [](const Decimal& a, const Decimal& b) {
        // Decimals add up in a product, so the exact result can need up to 56 of them, more than a
        // Decimal holds.
        return RoundedOrOverflow(oracle::ToRational(a) * oracle::ToRational(b), a.Scale() + b.Scale());
      });
  EXPECT_EQ(products.mismatches, 0) << products.firstMismatch;
  // The bar is lower than for sums, because the product of two large operands overflows far more
  // easily.
  EXPECT_GT(products.fitting, oracle::kOperations / 4);
}

// Products whose exact coefficient fits two words take their own rounding:
// against the oracle and against the general rounding of the full product.
// Half are a whole number of up to 27 digits times a Single's 7 digits, as
// the witnesses of the primality test are made.
TEST(DecimalOracleTest, TwoWordProductsRoundAsTheFullProductDoes) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(8, oracle::kOperations / 4, [](oracle::RandomDecimals& random, int trial) -> std::string {
        std::mt19937_64& engine = random.Engine();
        // Takes the top bits of a 128-bit draw. Zero bits are handled apart, since shifting a
        // 128-bit number by 128 is undefined.
        const auto coefficient = [&](int bits) {
          const UInt128 wide = (UInt128{engine()} << 64) | engine();
          return bits == 0 ? 0 : wide >> (128 - bits);
        };
        Decimal a, b;
        if (trial % 2 == 0) {
          a = Decimal::FromParts(coefficient(1 + static_cast<int>(engine() % 90)) % wide::Pow10(27), 0, false);
          // The shift leaves 24 bits, which a float holds exactly, and the factor 2^-24 brings the
          // value into the range from 0 up to but not including 1.
          b = Decimal::FromSingle(static_cast<float>(engine() >> 40) * 0x1p-24f);
        } else {
          const int aBits = static_cast<int>(engine() % 97);
          // Together the widths never exceed 128 bits, so the product of the coefficients fits two
          // words. With aBits at 96, bBits is at most 32.
          const int bBits = std::min(96, static_cast<int>(engine() % (129 - aBits)));
          a = Decimal::FromParts(coefficient(aBits), static_cast<int>(engine() % 29), engine() % 2 == 0);
          b = Decimal::FromParts(coefficient(bBits), static_cast<int>(engine() % 29), engine() % 2 == 0);
        }
        const Outcome got = Attempt([&] { return a * b; });
        // The same product by the general way: full coefficient product, summed scales, and a
        // negative sign when the signs differ. Both ways must match the oracle, so a common error
        // in them would show too.
        const Outcome general = Attempt([&] {
          return RoundToDecimal(wide::Multiply(a.RawCoefficient(), b.RawCoefficient()), a.Scale() + b.Scale(),
                                a.IsNegative() != b.IsNegative());
        });
        const Outcome want = RoundedOrOverflow(oracle::ToRational(a) * oracle::ToRational(b), a.Scale() + b.Scale());
        if (Same(got, want) && Same(general, want)) return "";
        return oracle::Describe(a) + " * " + oracle::Describe(b) + ": got " + Describe(got) + ", general " +
               Describe(general) + ", want " + Describe(want);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalOracleTest, DivisionRoundsToTheCoefficientsPrecision) {
  const Tally quotients = Compare(
      4, [](const Decimal& a, const Decimal& b) { return Attempt([&] { return a / b; }); },
      [](const Decimal& a, const Decimal& b) -> Outcome {
        // Has to come before the rational division, as GMP cannot divide by zero.
        if (b.IsZero()) return {std::nullopt, testing::kDivisionByZero};
        const Outcome rounded = RoundedOrOverflow(oracle::ToRational(a) / oracle::ToRational(b), Decimal::kMaxScale);
        if (!rounded.value) return rounded;
        // A quotient drops its trailing zeros, so 1 / 2 is 0.5 and not 0.5 followed by zeros; the
        // expected value must be brought to the same scale.
        return {oracle::WithoutTrailingZeros(*rounded.value), 0};
      });
  EXPECT_EQ(quotients.mismatches, 0) << quotients.firstMismatch;
  EXPECT_GT(quotients.fitting, oracle::kOperations / 2);
}

// For whole operands below 10^28 the quotient's floor is the exact integer
// quotient, and the quotient is whole exactly when the division is exact.
TEST(DecimalOracleTest, WholeQuotientsKeepTheirFloorAndFraction) {
  const mpq_class bound = oracle::Pow10(28);
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(5, oracle::kOperations, [&](oracle::RandomDecimals& random, int trial) -> std::string {
        Decimal p = random.NextWhole();
        // Dividing by 1 to 1000 varies the size of the divisor, and adding 1 after the floor turns
        // a drawn zero into 1.
        const Decimal divisor = (random.NextWhole() / (1 + static_cast<int>(random.Engine()() % 1000))).Floor() + 1;
        // Two random numbers seldom divide evenly, so every third dividend is cut down to a
        // multiple of the divisor.
        if (trial % 3 == 0) p = divisor * (p / divisor).Floor();  // often an exact multiple
        // Pairs outside the stated range are skipped, and the empty text counts them as matching.
        if (oracle::ToRational(p) >= bound || oracle::ToRational(divisor) >= bound) return "";
        const Decimal quotient = p / divisor;
        // A raw coefficient carries neither sign nor scale, so it equals the operand only for
        // whole, nonnegative values at scale 0.
        const mpz_class dividend = oracle::ToMpz(p.RawCoefficient());
        const mpz_class wholeDivisor = oracle::ToMpz(divisor.RawCoefficient());
        const bool divides = mpz_divisible_p(dividend.get_mpz_t(), wholeDivisor.get_mpz_t()) != 0;
        // The integer division truncates, which is the same as the floor for operands without
        // sign.
        if (oracle::ToRational(quotient.Floor()) == mpq_class(dividend / wholeDivisor) &&
            quotient.IsWhole() == divides) {
          return "";
        }
        return oracle::Describe(p) + " / " + oracle::Describe(divisor) + " = " + oracle::Describe(quotient);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalOracleTest, FloorRoundsTowardMinusInfinity) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(6, oracle::kOperations, [](oracle::RandomDecimals& random, int) -> std::string {
        const Decimal value = random.Next();
        const Decimal floor = value.Floor();
        const mpq_class exact = oracle::ToRational(value);
        mpz_class expected;
        // Rounds toward minus infinity as Floor must: -7/2 gives -4, where truncation would give
        // -3.
        mpz_fdiv_q(expected.get_mpz_t(), exact.get_num_mpz_t(), exact.get_den_mpz_t());
        if (floor.Scale() == 0 && oracle::ToRational(floor) == mpq_class(expected)) return "";
        return oracle::Describe(value) + " gives " + oracle::Describe(floor);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalOracleTest, ComparisonsAreExact) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(7, oracle::kOperations, [](oracle::RandomDecimals& random, int trial) -> std::string {
        const Decimal a = random.Next();
        Decimal b = random.Next();
        // Half the pairs are the same value at another scale, or a neighbour of it.
        if (trial % 2 == 0 && a.Scale() < Decimal::kMaxScale && a.RawCoefficient() < (UInt128{1} << 92)) {
          // One of -1, 0 and 1: the lower neighbour, the same value or the upper neighbour.
          const int step = static_cast<int>(random.Engine()() % 3) - 1;
          // The limit of 2^92 leaves room for the factor 10, as 10 is below 2^4. So 1.5 becomes
          // 1.50, equal but with another coefficient.
          const Decimal rescaled = Decimal::FromParts(a.RawCoefficient() * 10, a.Scale() + 1, a.IsNegative());
          // For large values the tiny step may round away. That does no harm, because the expected
          // order is computed from the b that results.
          b = rescaled + Decimal::FromParts(1, Decimal::kMaxScale, false) * step;
        }
        const int expected = oracle::SignOf(cmp(oracle::ToRational(a), oracle::ToRational(b)));
        // Ordering and equality are checked separately, as they are separate operators and must
        // agree.
        if (oracle::SignOf(a <=> b) == expected && (a == b) == (expected == 0)) return "";
        return oracle::Describe(a) + " against " + oracle::Describe(b);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalOracleTest, OverflowBoundariesAreExact) {
  const Decimal max = Decimal::FromParts((UInt128{1} << 96) - 1, 0, false);
  const Decimal half = Decimal::FromText("0.5");
  const Decimal tiny = Decimal::FromParts(1, 28, false);
  // The exact sum needs far more than 96 bits; the added 10^-28 is rounded away and does not
  // overflow.
  EXPECT_TRUE(oracle::SameDecimal(max + tiny, max));
  EXPECT_THROW(max + half, RunError);                         // rounds to even, up to 2^96
  EXPECT_TRUE(oracle::SameDecimal(max - 1 + half, max - 1));  // ties to the even neighbour
  EXPECT_THROW(max + 1, RunError);
  EXPECT_THROW(-max - 1, RunError);
  // The excess of 10^-28 adds about 7.9 to max. In the next case the same fraction is taken off,
  // and ...335 - 7.92 rounds to ...327.
  EXPECT_THROW(max * Decimal::FromText("1.0000000000000000000000000001"), RunError);
  EXPECT_TRUE(oracle::SameDecimal(max * Decimal::FromText("0.9999999999999999999999999999"),
                                  Decimal::FromText("79228162514264337593543950327")));
  EXPECT_THROW(max / Decimal::FromText("0.99999999999999999999999999"), RunError);
  // Sign and magnitude are separate, so the range is symmetric and negating the extreme value
  // cannot overflow.
  EXPECT_TRUE(oracle::SameDecimal(-max / -1, max));
}

}  // namespace
}  // namespace quorbel
