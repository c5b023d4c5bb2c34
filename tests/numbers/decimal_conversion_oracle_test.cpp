#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "gmp_oracle.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

constexpr int kOperations = 100000;

// Doubles across the range a Decimal meets: whole numbers below 2^53, any
// mantissa at exponents from 2^-100 to 2^100, and the neighbours of a
// Decimal's own value.
double RandomDouble(oracle::RandomDecimals& random) {
  std::mt19937_64& engine = random.Engine();
  const double sign = engine() % 2 == 0 ? 1.0 : -1.0;
  switch (engine() % 4) {
    case 0:
      return sign * static_cast<double>(engine() >> (11 + engine() % 53));
    case 1: {
      const auto mantissa = static_cast<double>(engine() >> 11);
      return sign * std::ldexp(mantissa, static_cast<int>(engine() % 200) - 153);
    }
    case 2: {
      const double near = random.Next().ToDouble();
      return std::nextafter(near, engine() % 2 == 0 ? INFINITY : -INFINITY);
    }
    default:
      return random.Next().ToDouble();
  }
}

// A Double rounded half away from zero to 15 significant digits and to at
// most 28 places, at the smallest scale that holds it; nullopt beyond the range.
std::optional<Decimal> ExpectedFromDouble(double value) {
  const mpq_class magnitude = abs(oracle::ToRational(value));
  if (magnitude == 0) return Decimal(0);
  int exponent = 0;  // 10^exponent <= magnitude < 10^(exponent + 1)
  while (magnitude >= oracle::Pow10(exponent + 1)) ++exponent;
  while (magnitude < oracle::Pow10(exponent)) --exponent;
  const int power = std::min(14 - exponent, Decimal::kMaxScale);
  const mpq_class scaled = power >= 0 ? mpq_class(magnitude * oracle::Pow10(power))
                                      : mpq_class(magnitude / oracle::Pow10(-power));
  mpz_class rounded;
  mpz_fdiv_q(rounded.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  if (scaled - mpq_class(rounded) >= mpq_class(1, 2)) ++rounded;
  mpq_class result(rounded);
  result = power >= 0 ? mpq_class(result / oracle::Pow10(power)) : mpq_class(result * oracle::Pow10(-power));
  if (value < 0) result = -result;
  const std::optional<Decimal> exact = oracle::Rounded(result, Decimal::kMaxScale);
  if (!exact || oracle::ToRational(*exact) != result) return std::nullopt;
  return oracle::WithoutTrailingZeros(*exact);
}

TEST(DecimalConversionOracleTest, FromDoubleRoundsToFifteenDigits) {
  oracle::RandomDecimals random(11);
  int mismatches = 0;
  std::string first;
  for (int i = 0; i < kOperations; ++i) {
    const double value = RandomDouble(random);
    const std::optional<Decimal> expected = ExpectedFromDouble(value);
    std::optional<Decimal> actual;
    try {
      actual = Decimal::FromDouble(value);
    } catch (const RunError& error) {
      EXPECT_EQ(error.Number(), 6);
    }
    const bool same = actual.has_value() == expected.has_value() &&
                      (!actual || oracle::SameDecimal(*actual, *expected));
    if (!same && mismatches++ == 0) {
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", value);
      first = text + std::string(": got ") + (actual ? oracle::Describe(*actual) : "overflow") + ", want " +
              (expected ? oracle::Describe(*expected) : "overflow");
    }
  }
  EXPECT_EQ(mismatches, 0) << first;
}

TEST(DecimalConversionOracleTest, ToDoubleIsTheNearestDouble) {
  oracle::RandomDecimals random(12);
  int mismatches = 0;
  for (int i = 0; i < kOperations; ++i) {
    const Decimal value = random.Next();
    if (!oracle::IsNearestDouble(value.ToDouble(), oracle::ToRational(value))) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(DecimalConversionOracleTest, ComparisonWithDoubleIsExact) {
  oracle::RandomDecimals random(13);
  int mismatches = 0;
  for (int i = 0; i < kOperations; ++i) {
    const Decimal a = random.Next();
    const double b = i % 2 == 0 ? RandomDouble(random) : a.ToDouble();
    const int expected = cmp(oracle::ToRational(a), oracle::ToRational(b));
    const auto ordering = a <=> b;
    const int actual = ordering < 0 ? -1 : (ordering > 0 ? 1 : 0);
    if (actual != (expected > 0) - (expected < 0) || (a == b) != (expected == 0)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_LT(Decimal::FromParts((Decimal::Coefficient{1} << 96) - 1, 0, false), 1e300);
  EXPECT_GT(Decimal(0), -1e300);
}

TEST(DecimalConversionOracleTest, ToInt32RoundsHalfToEven) {
  oracle::RandomDecimals random(14);
  int mismatches = 0;
  for (int i = 0; i < kOperations; ++i) {
    // Values around the 32-bit range, at every scale.
    const int scale = static_cast<int>(random.Engine()() % 12);
    const auto coefficient = static_cast<Decimal::Coefficient>(random.Engine()() % (Decimal::Coefficient{1} << 33)) *
                             static_cast<Decimal::Coefficient>(std::pow(10.0, scale));
    const Decimal value = Decimal::FromParts(coefficient + random.Engine()() % 1000, scale, random.Engine()() % 2 == 0);
    const std::optional<Decimal> rounded = oracle::Rounded(oracle::ToRational(value), 0);
    const mpq_class expected = oracle::ToRational(*rounded);
    const bool fits = expected >= -2147483648.0 && expected <= 2147483647.0;
    std::optional<std::int32_t> actual;
    try {
      actual = value.ToInt32();
    } catch (const RunError& error) {
      if (error.Number() != 6) ++mismatches;
    }
    if (actual.has_value() != fits || (actual && mpq_class(*actual) != expected)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(DecimalConversionOracleTest, TextRoundTripsExactly) {
  oracle::RandomDecimals random(15);
  int mismatches = 0;
  for (int i = 0; i < kOperations; ++i) {
    const Decimal value = random.Next();
    if (value.IsEmpty()) continue;
    const std::string text = value.ToText();
    // The digits of the coefficient with the point placed by the scale.
    std::string digits = oracle::ToMpz(value.RawCoefficient()).get_str();
    const auto scale = static_cast<std::size_t>(value.Scale());
    if (scale > 0) {
      if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
      digits.insert(digits.size() - scale, 1, '.');
    }
    std::string expected = value.IsNegative() ? "-" : "";
    expected += digits;
    const std::string padded = value.IsNegative() ? text : std::string(" ").append(text);
    if (text != expected || !oracle::SameDecimal(Decimal::FromText(text), value) || value.ToPaddedText() != padded) {
      ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Number texts built from parts, so their exact value is known.
struct NumberText {
  std::string text;
  mpq_class exact;
  int scale;  // the number of places the text writes, less its exponent
};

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
  if (whole.empty() && fraction.empty()) fraction.push_back('0');
  const int exponent = engine() % 3 == 0 ? static_cast<int>(engine() % 70) - 40 : 0;
  std::string text(engine() % 3, ' ');
  text += sign;
  text += whole;
  if (!fraction.empty() || engine() % 2 == 0) text.append(".").append(fraction);
  if (exponent != 0 || engine() % 8 == 0) text.append(engine() % 2 == 0 ? "e" : "E").append(std::to_string(exponent));
  text.append(engine() % 3, ' ');
  std::string all_digits = "0";
  all_digits.append(whole).append(fraction);
  mpq_class exact(mpz_class(all_digits, 10));
  exact /= oracle::Pow10(static_cast<int>(fraction.size()));
  exact = exponent >= 0 ? mpq_class(exact * oracle::Pow10(exponent)) : mpq_class(exact / oracle::Pow10(-exponent));
  if (sign == "-") exact = -exact;
  const int scale = static_cast<int>(fraction.size()) - exponent;
  return {text, exact, scale < 0 ? 0 : scale};
}

TEST(DecimalConversionOracleTest, TextReadsAsTheRoundedExactValue) {
  std::mt19937_64 engine(16);
  int mismatches = 0;
  std::string first;
  for (int i = 0; i < kOperations; ++i) {
    const NumberText number = RandomNumberText(engine);
    const std::optional<Decimal> expected = oracle::Rounded(number.exact, number.scale);
    std::optional<Decimal> actual;
    try {
      actual = Decimal::FromText(number.text);
    } catch (const RunError& error) {
      if (error.Number() != 6) ++mismatches;
    }
    bool same = actual.has_value() == expected.has_value() && (!actual || oracle::SameDecimal(*actual, *expected));
    same = same && IsNumericText(number.text) && oracle::IsNearestDouble(TextToDouble(number.text), number.exact) &&
           LenientTextToDouble(number.text) == TextToDouble(number.text);
    if (!same && mismatches++ == 0) {
      first = "\"" + number.text + "\": got " + (actual ? oracle::Describe(*actual) : "overflow") + ", want " +
              (expected ? oracle::Describe(*expected) : "overflow");
    }
  }
  EXPECT_EQ(mismatches, 0) << first;
}

}  // namespace
}  // namespace quorbel
