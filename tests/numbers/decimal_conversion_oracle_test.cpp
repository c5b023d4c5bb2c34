/*
 * Checks the conversions of Decimal to and from Double, Single, 32-bit integers and text against
 * exact rational arithmetic on random values. Each test hands a lambda to CountMismatches; the
 * lambda draws an input, works out the right answer with GMP, and returns an empty string when the
 * conversion agrees or a description when it does not. The test then requires a count of zero and
 * prints the first description. Overflow is an expected answer, held as an empty optional on both
 * sides, while other conversion errors are reported as mismatches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "gmp_oracle.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"
#include "support/run_error_check.h"
#include "support/test_readings.h"

namespace quorbel {
namespace {

// Doubles across the range a Decimal meets: whole numbers below 2^53, any
// mantissa at exponents from 2^-100 to 2^100, and the neighbours of a
// Decimal's own value.
double RandomDouble(oracle::RandomDecimals& random) {
  std::mt19937_64& engine = random.Engine();
  const double sign = engine() % 2 == 0 ? 1.0 : -1.0;
  switch (engine() % 4) {
    // The shift of 11 to 63 leaves between 53 bits and one, so small numbers turn up as well as
    // large ones, and each converts to a Double exactly.
    case 0: return sign * static_cast<double>(engine() >> (11 + engine() % 53));
    case 1: {
      const auto mantissa = static_cast<double>(engine() >> 11);
      // The mantissa has up to 53 bits and the power runs from -153 to 46, which puts full
      // mantissas just below 2^-100 up to 2^99, some of them too large for a Decimal.
      return sign * std::ldexp(mantissa, static_cast<int>(engine() % 200) - 153);
    }
    case 2: {
      const double near = random.Next().ToDouble();
      // One step off a converted Decimal is where a comparison or rounding that loses a bit would
      // show.
      return std::nextafter(near, engine() % 2 == 0 ? INFINITY : -INFINITY);
    }
    default: return random.Next().ToDouble();
  }
}

// A Double rounded half away from zero to `digits` significant digits and to
// at most 28 places, at the smallest scale that holds it; nullopt beyond the range.
std::optional<Decimal> ExpectedFromBinary(double value, int digits) {
  const mpq_class magnitude = abs(oracle::ToRational(value));
  // Zero has no leading digit, and its logarithm below would be minus infinity.
  if (magnitude == 0) return Decimal(0);
  // 10^exponent <= magnitude < 10^(exponent + 1): a first guess, then made exact.
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  while (magnitude >= oracle::Pow10(exponent + 1)) ++exponent;
  while (magnitude < oracle::Pow10(exponent)) --exponent;
  // The power is the number of places to keep, and is negative when whole digits must go. For
  // 9007199254740991 and 15 digits the exponent is 15 and the power -1, so the tens are the last
  // digit kept. For 4e-29 it would be 43, but the cap makes it 28, and 0.4 of a unit rounds to
  // zero.
  const int power = std::min(digits - 1 - exponent, Decimal::kMaxScale);
  const mpq_class scaled = magnitude * oracle::Pow10(power);
  mpz_class rounded;
  mpz_fdiv_q(rounded.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  // The floor is raised when the remainder is a half or more. As this works on the magnitude and
  // the sign comes back afterwards, ties go away from zero for negative values too.
  if (scaled - mpq_class(rounded) >= mpq_class(1, 2)) ++rounded;
  mpq_class result = mpq_class(rounded) / oracle::Pow10(power);
  if (value < 0) result = -result;
  const std::optional<Decimal> exact = oracle::Rounded(result, Decimal::kMaxScale);
  // The digits are already rounded, so the Decimal must hold them unchanged; a value that does not
  // fit counts as overflow.
  if (!exact || oracle::ToRational(*exact) != result) return std::nullopt;
  return oracle::WithoutTrailingZeros(*exact);
}

std::string DoubleText(double value) {
  char text[32];
  // Seventeen significant digits tell any two Doubles apart, so a reported value can be typed back
  // in to reproduce the failure.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string Describe(const std::optional<Decimal>& value) { return value ? oracle::Describe(*value) : "overflow"; }

// How convert(value) differs from the value rounded to `digits` digits (or
// from its overflow error); empty when it does not.
std::string ConversionMismatch(double value, int digits, Decimal (*convert)(double)) {
  const std::optional<Decimal> expected = ExpectedFromBinary(value, digits);
  // Stays empty if the conversion overflows, to be matched against an empty expectation.
  std::optional<Decimal> actual;
  try {
    actual = convert(value);
  } catch (const RunError& error) {
    if (error.Number() != testing::kOverflow) return DoubleText(value) + ": error " + std::to_string(error.Number());
  }
  // Either both overflowed or both have a value; only in the second case are the optionals
  // dereferenced.
  if (actual.has_value() == expected.has_value() && (!actual || oracle::SameDecimal(*actual, *expected))) {
    return "";
  }
  return DoubleText(value) + ": got " + Describe(actual) + ", want " + Describe(expected);
}

TEST(DecimalConversionOracleTest, FromDoubleRoundsToFifteenDigits) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(11, oracle::kOperations, [](oracle::RandomDecimals& random, int) -> std::string {
        return ConversionMismatch(RandomDouble(random), 15, &Decimal::FromDouble);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

// Singles of every exponent, and the draws k 2^-24 of the random source,
// the witness draws of the primality test.
TEST(DecimalConversionOracleTest, FromSingleRoundsToSevenDigits) {
  const oracle::Mismatches mismatches = oracle::CountMismatches(
      15, oracle::kOperations / 4, [](oracle::RandomDecimals& random, int trial) -> std::string {
        std::mt19937_64& engine = random.Engine();
        const auto bits = static_cast<std::uint32_t>(engine());
        // The upper 24 bits fit a Single's significand, so this is an exact multiple of 2^-24 from
        // 0 to just below 1.
        float value = static_cast<float>(bits >> 8) * 0x1p-24f;
        // Even trials take the 32 bits as the Single itself, which reaches every exponent but also
        // infinities and NaNs; those are skipped below.
        if (trial % 2 == 0) std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) return "";
        // The Single widens to a Double exactly, so the lambda's cast back loses nothing and the
        // shared check can serve both types.
        return ConversionMismatch(value, 7,
                                  [](double single) { return Decimal::FromSingle(static_cast<float>(single)); });
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalConversionOracleTest, ToDoubleIsTheNearestDouble) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(12, oracle::kOperations, [](oracle::RandomDecimals& random, int) -> std::string {
        const Decimal value = random.Next();
        if (oracle::IsNearestDouble(value.ToDouble(), oracle::ToRational(value))) return "";
        return oracle::Describe(value) + " gives " + DoubleText(value.ToDouble());
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalConversionOracleTest, ComparisonWithDoubleIsExact) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(13, oracle::kOperations, [](oracle::RandomDecimals& random, int trial) -> std::string {
        const Decimal a = random.Next();
        // Half the trials compare a Decimal with its own nearest Double, where the two are equal
        // or differ by less than the Double's precision.
        const double b = trial % 2 == 0 ? RandomDouble(random) : a.ToDouble();
        const int expected = oracle::SignOf(cmp(oracle::ToRational(a), oracle::ToRational(b)));
        // Order and equality are both checked, as they could disagree with each other.
        if (oracle::SignOf(a <=> b) == expected && (a == b) == (expected == 0)) return "";
        return oracle::Describe(a) + " against " + DoubleText(b);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
  // These Doubles lie far beyond what RandomDouble draws, and no Decimal comes near them.
  EXPECT_LT(Decimal::FromParts((UInt128{1} << 96) - 1, 0, false), 1e300);
  EXPECT_GT(Decimal(0), -1e300);
}

TEST(DecimalConversionOracleTest, ToInt32RoundsHalfToEven) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(14, oracle::kOperations, [](oracle::RandomDecimals& random, int) -> std::string {
        // Values around the 32-bit range with a few places, ties included.
        std::mt19937_64& engine = random.Engine();
        // The whole part runs to 2^33, so values fall on both sides of the 32-bit limits.
        const Decimal whole = Decimal::FromParts(engine() % (std::uint64_t{1} << 33), 0, false);
        // Few digits at a small scale make exact ties common: 5 at one place and 500 at three are
        // both a half.
        const Decimal places = Decimal::FromParts(engine() % 1000, static_cast<int>(engine() % 12), false);
        const Decimal value = engine() % 2 == 0 ? whole + places : -(whole + places);
        const mpq_class expected = oracle::ToRational(*oracle::Rounded(oracle::ToRational(value), 0));
        // The limits apply to the rounded value, so a fraction just past the largest integer still
        // fits if it rounds back.
        const bool fits = expected >= -2147483648.0 && expected <= 2147483647.0;
        std::optional<std::int32_t> actual;
        try {
          actual = ToInt32(value);
        } catch (const RunError& error) {
          if (error.Number() != testing::kOverflow)
            return oracle::Describe(value) + ": error " + std::to_string(error.Number());
        }
        if (actual.has_value() == fits && (!actual || mpq_class(*actual) == expected)) return "";
        return oracle::Describe(value) + " gives " + (actual ? std::to_string(*actual) : "overflow");
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

TEST(DecimalConversionOracleTest, TextRoundTripsExactly) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(15, oracle::kOperations / 4, [](oracle::RandomDecimals& random, int) -> std::string {
        const Decimal value = random.Next();
        // An empty value writes an empty text, which does not read back as a number.
        if (value.IsEmpty()) return "";
        // The digits of the coefficient with the point placed by the scale.
        std::string expected = oracle::ToMpz(value.RawCoefficient()).get_str();
        const auto scale = static_cast<std::size_t>(value.Scale());
        if (scale > 0) {
          // At least one digit must stand before the point: coefficient 5 at scale 3 becomes
          // "0005" and then "0.005".
          if (expected.size() <= scale) expected.insert(0, scale + 1 - expected.size(), '0');
          expected.insert(expected.size() - scale, 1, '.');
        }
        if (value.IsNegative()) expected.insert(0, 1, '-');
        const std::string text = value.ToText();
        // The padded form puts a blank where a negative number has its sign.
        const std::string padded = value.IsNegative() ? text : std::string(" ").append(text);
        if (text == expected && oracle::SameDecimal(Decimal::FromText(text), value) && value.ToPaddedText() == padded) {
          return "";
        }
        return oracle::Describe(value) + " written " + text;
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

// Number texts built from parts, so their exact value is known.
struct NumberText {
  std::string text;
  mpq_class exact;
  int scale;  // the number of places the text writes, less its exponent
};

// Builds a text the reader must accept, varying sign, leading zeros, blanks, a bare point and an
// explicit zero exponent. Up to 31 random whole digits and 33 places go past what a Decimal holds,
// so rounding and overflow both occur.
NumberText RandomNumberText(std::mt19937_64& engine) {
  const auto digits = [&](int count) {
    std::string run;
    for (int i = 0; i < count; ++i) run += static_cast<char>('0' + engine() % 10);
    return run;
  };
  const char* const signs[] = {"", "-", "+"};
  const std::string sign = signs[engine() % 3];
  std::string whole(engine() % 4 == 0 ? engine() % 5 : 0, '0');
  whole += digits(static_cast<int>(engine() % 32));
  std::string fraction = digits(static_cast<int>(engine() % 34));
  // A number needs at least one digit, and a lone point would be refused.
  if (whole.empty() && fraction.empty()) fraction.push_back('0');
  const int exponent = engine() % 3 == 0 ? static_cast<int>(engine() % 70) - 40 : 0;
  std::string text(engine() % 3, ' ');
  text += sign;
  text += whole;
  if (!fraction.empty() || engine() % 2 == 0) text.append(".").append(fraction);
  if (exponent != 0 || engine() % 8 == 0) text.append(engine() % 2 == 0 ? "e" : "E").append(std::to_string(exponent));
  text.append(engine() % 3, ' ');
  std::string allDigits = "0";
  allDigits.append(whole).append(fraction);
  // The base is given because the digits start with 0, which GMP would otherwise take as the mark
  // of another base.
  mpq_class exact(mpz_class(allDigits, 10));
  // The point is removed by scaling: "12.5e3" has the digits 125 and one place, so it is 125 *
  // 10^2 = 12500. Its scale, 1 - 3, is raised to 0.
  exact *= oracle::Pow10(exponent - static_cast<int>(fraction.size()));
  if (sign == "-") exact = -exact;
  const int scale = static_cast<int>(fraction.size()) - exponent;
  return {text, exact, scale < 0 ? 0 : scale};
}

TEST(DecimalConversionOracleTest, TextReadsAsTheRoundedExactValue) {
  const oracle::Mismatches mismatches =
      oracle::CountMismatches(16, oracle::kOperations, [](oracle::RandomDecimals& random, int) -> std::string {
        const NumberText number = RandomNumberText(random.Engine());
        const std::optional<Decimal> expected = oracle::Rounded(number.exact, number.scale);
        std::optional<Decimal> actual;
        try {
          actual = Decimal::FromText(number.text);
        } catch (const RunError& error) {
          // The text is well formed, so a type mismatch here is a failure of the reader.
          if (error.Number() != testing::kOverflow) return number.text + ": error " + std::to_string(error.Number());
        }
        const bool sameDecimal =
            actual.has_value() == expected.has_value() && (!actual || oracle::SameDecimal(*actual, *expected));
        // The Double is checked even where the Decimal overflows, since these values stay far
        // inside its range. IsNumericText comes first because TextToDouble raises an error on a
        // text it refuses, and nothing here catches it.
        const bool sameDouble = IsNumericText(number.text) &&
                                oracle::IsNearestDouble(TextToDouble(number.text), number.exact) &&
                                LenientTextToDouble(number.text) == TextToDouble(number.text);
        if (sameDecimal && sameDouble) return "";
        return "\"" + number.text + "\": got " + Describe(actual) + ", want " + Describe(expected);
      });
  EXPECT_EQ(mismatches.count, 0) << mismatches.first;
}

}  // namespace
}  // namespace quorbel
