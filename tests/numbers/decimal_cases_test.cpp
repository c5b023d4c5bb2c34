/*
 * Pins the behaviour of Decimal and the number-reading functions with hand-picked cases:
 * construction, text, rounding, arithmetic, comparison, conversion, and the error raised when a
 * value does not fit or a text is no number. Most tests walk a table and compare the resulting
 * text, so the number of places is checked along with the value. Where failure is expected, the
 * call is wrapped in a lambda and its error number is compared instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "decimal_from_text.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"
#include "support/run_error_check.h"
#include "support/test_readings.h"

namespace quorbel {
namespace {

const std::string kMaxText = "79228162514264337593543950335";  // 2^96 - 1

using testing::D;
using testing::kDivisionByZero;
using testing::kInvalidArgument;
using testing::kOverflow;
using testing::kTypeMismatch;
using testing::RaisedErrorNumber;

TEST(RunErrorTest, CarriesNumberAndStandardDescription) {
  const struct {
    ErrorNumber number;
    int value;
    const char* description;
  } cases[] = {
      {ErrorNumber::kInvalidArgument, 5, "Invalid procedure call or argument"},
      {ErrorNumber::kOverflow, 6, "Overflow"},
      {ErrorNumber::kOutOfMemory, 7, "Out of memory"},
      {ErrorNumber::kSubscriptOutOfRange, 9, "Subscript out of range"},
      {ErrorNumber::kDivisionByZero, 11, "Division by zero"},
      {ErrorNumber::kTypeMismatch, 13, "Type mismatch"},
  };
  for (const auto& c : cases) {
    const RunError error(c.number);
    EXPECT_EQ(error.Number(), c.value);
    EXPECT_EQ(error.Description(), c.description);
    EXPECT_STREQ(error.what(), c.description);
  }
}

// An empty Decimal equals zero in comparisons and arithmetic, but keeps its own state and writes
// no text. Any result computed from it is an ordinary number, so even empty times empty writes
// "0".
TEST(DecimalTest, EmptyValueReadsAsZeroWithEmptyText) {
  const Decimal empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.ToText(), "");
  EXPECT_EQ(empty, Decimal(0));
  EXPECT_EQ(empty, 0.0);
  EXPECT_LT(empty, 1);
  const Decimal sum = empty + 5;
  EXPECT_FALSE(sum.IsEmpty());
  EXPECT_EQ(sum.ToText(), "5");
  EXPECT_EQ((empty * empty).ToText(), "0");
  EXPECT_EQ(empty.Abs().ToText(), "0");
}

TEST(DecimalTest, IntegersConvertExactly) {
  // The smallest int is spelled as a difference because 2147483648 by itself does not fit an int.
  EXPECT_EQ(Decimal(-2147483647 - 1).ToText(), "-2147483648");
  EXPECT_EQ(Decimal(std::numeric_limits<long long>::min()).ToText(), "-9223372036854775808");
  EXPECT_EQ(Decimal(std::numeric_limits<unsigned long long>::max()).ToText(), "18446744073709551615");
  EXPECT_EQ(Decimal(std::numeric_limits<unsigned>::max()).ToText(), "4294967295");
  EXPECT_EQ(Decimal(std::size_t{7}) + 1u, 8);
  EXPECT_EQ(Decimal(0).ToPaddedText(), " 0");
  EXPECT_EQ(Decimal(42).ToPaddedText(), " 42");
  EXPECT_EQ(Decimal(-42).ToPaddedText(), "-42");
}

TEST(DecimalTest, FromPartsChecksRange) {
  EXPECT_EQ(Decimal::FromParts((UInt128{1} << 96) - 1, 0, false).ToText(), kMaxText);
  EXPECT_EQ(Decimal::FromParts(15, 1, true).ToText(), "-1.5");
  // Both calls are one step past a limit: 2^96 is one more than the largest coefficient, and 29
  // places is one more than the largest scale.
  EXPECT_EQ(RaisedErrorNumber([] { Decimal::FromParts(UInt128{1} << 96, 0, false); }), kOverflow);
  EXPECT_EQ(RaisedErrorNumber([] { Decimal::FromParts(1, 29, false); }), kOverflow);
}

// Written places are kept, so "1.50" stays "1.50", up to 28 of them. Beyond that a tie goes to the
// even digit: 1.5 and 2.5 units of the last place both give 2. The same rule decides the upper
// end, where the maximum followed by .4 rounds back to it, but .5 would round up to 2^96 and
// overflows. A tiny exponent gives zero, while a huge one is an error.
TEST(DecimalTest, TextReadsStrictly) {
  const struct {
    const char* text;
    const char* value;  // the plain text of the result, or nullptr
    // Zero means the text must read; otherwise this is the error it must raise, and the value is
    // not looked at.
    int error;
  } cases[] = {
      {"123", "123", 0},
      {"  -45  ", "-45", 0},
      {"+7", "7", 0},
      {"1.50", "1.50", 0},
      {".5", "0.5", 0},
      {"5.", "5", 0},
      {"1e3", "1000", 0},
      {"1.5E-2", "0.015", 0},
      {"-0", "0", 0},
      {"0.000", "0.000", 0},
      {"1e-999", "0.0000000000000000000000000000", 0},
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002", 0},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002", 0},
      {"1.00000000000000000000000000005", "1.0000000000000000000000000000", 0},
      {"1.00000000000000000000000000015", "1.0000000000000000000000000002", 0},
      {"79228162514264337593543950335", kMaxText.c_str(), 0},
      {"79228162514264337593543950335.4", kMaxText.c_str(), 0},
      {"79228162514264337593543950335.5", nullptr, kOverflow},
      {"79228162514264337593543950336", nullptr, kOverflow},
      {"1e29", nullptr, kOverflow},
      {"1e999", nullptr, kOverflow},
      {"", nullptr, kTypeMismatch},
      {"   ", nullptr, kTypeMismatch},
      {"abc", nullptr, kTypeMismatch},
      {"--5", nullptr, kTypeMismatch},
      {"1,000", nullptr, kTypeMismatch},
      {"1e", nullptr, kTypeMismatch},
      {".", nullptr, kTypeMismatch},
      {"&hFF", nullptr, kTypeMismatch},
      {"1 2", nullptr, kTypeMismatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.error != 0) {
      EXPECT_EQ(RaisedErrorNumber([&] { D(c.text); }), c.error);
    } else {
      EXPECT_EQ(D(c.text).ToText(), c.value);
    }
  }
}

// Unlike text, a Double is cut to fifteen significant digits with ties away from zero, and its
// trailing places are dropped. The sixteen digits of 9007199254740991 therefore end in 90. The
// limit of 28 places still applies, which turns 4e-29 into 0.
TEST(DecimalTest, DoublesRoundToFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {562949953421312.0, "562949953421312"},  // 2^49, exact
      {999999999999999.0, "999999999999999"},
      {9007199254740991.0, "9007199254740990"},
      {1.76, "1.76"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {1e-28, "0.0000000000000000000000000001"},
      {4e-29, "0"},
      {1e28, "10000000000000000000000000000"},
      {100000000000000.5, "100000000000001"},  // a tie, away from zero
      {-0.0, "0"},
      {0x1p96, "79228162514264300000000000000"},  // 15 digits fit below 2^96
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Decimal::FromDouble(c.value).ToText(), c.text);
  }
  EXPECT_EQ(Decimal::FromSingle(0.1f).ToText(), "0.1");
  // A Single keeps seven digits: 16777216 has eight, so its last two, 16, become 20.
  EXPECT_EQ(Decimal::FromSingle(16777216.0f).ToText(), "16777220");
  // The first value is 2^96 rounded up in its fifteenth digit, which puts it just past the largest
  // Decimal. Infinity and NaN raise the same overflow error.
  for (const double bad : {7.92281625142644e28, -1e30, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(RaisedErrorNumber([&] { Decimal::FromDouble(bad); }), kOverflow) << bad;
  }
}

// Sums and products keep their places, so 1.50 - 1.5 is "0.00", while quotients drop trailing
// zeros. When the digits do not fit 96 bits, places are given up, with ties to even: the maximum
// less 0.5 ends in 334.5 and becomes 334. Only a whole part that is too large overflows, as 9 *
// 10^28 does in the last row.
TEST(DecimalArithmeticTest, ExactResultsAndRounding) {
  const struct {
    const char* a;
    char op;
    const char* b;
    const char* result;
  } cases[] = {
      {"1.5", '+', "2.25", "3.75"},
      {"1.50", '-', "1.5", "0.00"},
      {"-3", '+', "3", "0"},
      {"0.1", '*', "0.2", "0.02"},
      {"999999999999999999999999999", '*', "1.0176", "1017599999999999999999999999.0"},
      {"123456789012345678901234567", '*', "1.0176", "125629628498962962849896295.38"},
      {kMaxText.c_str(), '-', "0.5", "79228162514264337593543950334"},  // half to even
      {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
      {"0.0000000000000001", '*', "0.0000000000000001", "0.0000000000000000000000000000"},
      {"10", '/', "2", "5"},
      {"1", '/', "2", "0.5"},
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"-7", '/', "2", "-3.5"},
      {"1.0", '/', "0.25", "4"},
      {"100000000000000000000000000", '/', "3", "33333333333333333333333333.333"},
      {kMaxText.c_str(), '/', "1", kMaxText.c_str()},
      {kMaxText.c_str(), '/', "0.5", nullptr},
      {kMaxText.c_str(), '+', "1", nullptr},
      {"-79228162514264337593543950335", '-', "1", nullptr},
      {"300000000000000", '*', "300000000000000", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
    // One lambda serves both kinds of row, evaluated for its text or run for its error.
    const auto compute = [&] {
      switch (c.op) {
        case '+': return D(c.a) + D(c.b);
        case '-': return D(c.a) - D(c.b);
        case '*': return D(c.a) * D(c.b);
        default: return D(c.a) / D(c.b);
      }
    };
    if (c.result == nullptr) {
      EXPECT_EQ(RaisedErrorNumber(compute), kOverflow);
    } else {
      EXPECT_EQ(compute().ToText(), c.result);
    }
  }
  EXPECT_EQ(RaisedErrorNumber([] { Decimal(1) / Decimal(0); }), kDivisionByZero);
  // An empty divisor counts as zero, and zero over zero reports the division, not an overflow.
  EXPECT_EQ(RaisedErrorNumber([] { Decimal(0) / Decimal(); }), kDivisionByZero);
}

TEST(DecimalTest, FloorGoesTowardMinusInfinity) {
  const struct {
    const char* value;
    const char* floor;
  } cases[] = {{"-3.5", "-4"}, {"3.5", "3"}, {"-3", "-3"}, {"-0.0001", "-1"}, {"0.9999", "0"}, {"7.000", "7"}};
  for (const auto& c : cases) EXPECT_EQ(D(c.value).Floor().ToText(), c.floor) << c.value;
  EXPECT_EQ(D("-2.5").Abs().ToText(), "2.5");
}

TEST(DecimalTest, ComparesAcrossTypes) {
  EXPECT_EQ(D("1.0"), D("1"));
  EXPECT_EQ(D("-0"), Decimal(0));
  EXPECT_LT(D("-1"), D("0.0000000000000000000000000001"));
  EXPECT_GT(D("2.5"), 2);
  EXPECT_EQ(D("9223372036854775807"), 9223372036854775807LL);  // not rounded through a Double
  // As Doubles both numbers would become 2^63 and compare equal, so this fails if the comparison
  // ever goes through one.
  EXPECT_NE(D("9223372036854775806"), 9223372036854775807LL);
  EXPECT_EQ(D("0.5"), 0.5);
  EXPECT_NE(D("0.1"), 0.1);  // the Double 0.1 is not exactly a tenth
  // The Double nearest to a tenth lies slightly above it, so the exact Decimal is the smaller.
  EXPECT_LT(D("0.1"), 0.1);
  EXPECT_LT(D(kMaxText), 0x1p96);
  EXPECT_GT(-D(kMaxText), -1e300);
  EXPECT_GT(D("0.0000000000000000000000000001"), 1e-300);
  // NaN has no order, so both the less-than and the equality must be false.
  EXPECT_FALSE(D("1") < std::nan(""));
  EXPECT_FALSE(D("1") == std::nan(""));
}

TEST(DecimalTest, ConvertsToDoubleAndInt32) {
  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  // 2^96 - 1 needs 96 significant bits and a Double has 53, so the nearest one is 2^96.
  EXPECT_EQ(D(kMaxText).ToDouble(), 0x1p96);
  EXPECT_EQ(D("-1.5").ToDouble(), -1.5);
  const struct {
    const char* value;
    std::int32_t rounded;
  } cases[] = {
      {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.51", 3}, {"2147483647.4", 2147483647}, {"-2147483648.5", -2147483648}};
  for (const auto& c : cases) EXPECT_EQ(ToInt32(D(c.value)), c.rounded) << c.value;
  // The range is checked after rounding half to even. 2147483647.5 goes to the even 2147483648,
  // which is too large, whereas the tie -2147483648.5 in the table goes to -2147483648 and fits.
  // At the lower end it therefore takes .51 to overflow.
  EXPECT_EQ(RaisedErrorNumber([] { ToInt32(D("2147483647.5")); }), kOverflow);
  EXPECT_EQ(RaisedErrorNumber([] { ToInt32(D("-2147483648.51")); }), kOverflow);
  EXPECT_EQ(DoubleToInt32(2.5), 2);
  EXPECT_EQ(DoubleToInt32(-3.5), -4);
  EXPECT_EQ(RaisedErrorNumber([] { DoubleToInt32(2147483647.5); }), kOverflow);
  EXPECT_EQ(RaisedErrorNumber([] { DoubleToInt32(std::nan("")); }), kOverflow);
}

TEST(PowerTest, NegativeBaseNeedsWholeExponent) {
  EXPECT_EQ(Power(9, 0.5), 3);
  EXPECT_EQ(Power(-2, 3), -8);
  // A root of a negative number is an invalid argument, but a result too large for a Double,
  // including zero to a negative power, is an overflow.
  EXPECT_EQ(RaisedErrorNumber([] { Power(-91, 0.5); }), kInvalidArgument);
  EXPECT_EQ(RaisedErrorNumber([] { Power(10, 400); }), kOverflow);
  EXPECT_EQ(RaisedErrorNumber([] { Power(0, -1); }), kOverflow);
}

// The lenient reading takes the longest number at the start of the text and gives 0 if there is
// none: "1,000" reads as 1 and "1e" as 1. The strict one refuses any text with something left
// over. Both accept the &h prefix, which the Decimal texts above do not.
TEST(NumericTextTest, StrictLenientAndTest) {
  const struct {
    const char* text;
    bool numeric;
    double lenient;
  } cases[] = {
      {"12", true, 12},    {" 1.5e2 ", true, 150}, {"&hFF", true, 255},    {"&Hff", true, 255},
      {"-.5", true, -0.5}, {"12abc", false, 12},   {"abc", false, 0},      {"", false, 0},
      {"1,000", false, 1}, {"--5", false, 0},      {"&h", false, 0},       {"&hG", false, 0},
      {"1e", false, 1},    {"  7 8", false, 7},    {"\xC2\xBD", false, 0}, {"1e-999", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsNumericText(c.text), c.numeric);
    EXPECT_EQ(LenientTextToDouble(c.text), c.lenient);
    if (c.numeric) {
      EXPECT_EQ(TextToDouble(c.text), c.lenient);
    } else {
      EXPECT_EQ(RaisedErrorNumber([&] { TextToDouble(c.text); }), kTypeMismatch);
    }
  }
  // This text is not numeric, yet reading it strictly raises overflow and not a type mismatch, so
  // it cannot be a row of the table.
  EXPECT_FALSE(IsNumericText("1e999"));
  EXPECT_EQ(RaisedErrorNumber([] { TextToDouble("1e999"); }), kOverflow);
  // The 26 digits hold 104 bits, more than any built-in integer of 64 bits. The expected
  // difference is itself rounded to a Double, which makes it 2^104.
  EXPECT_EQ(LenientTextToDouble("&hFFFFFFFFFFFFFFFFFFFFFFFFFF"), 0x1p104 - 0x1p0 * 1);
}

}  // namespace
}  // namespace quorbel
