/*
 * Checks the divisibility functions against small tables of hand-worked operands and results.
 * Operands written as text become Decimals through D, and those results are compared as text, so
 * the way a number is written counts as well as its value. Negative operands, zeros and the empty
 * value stand beside the ordinary rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "decimal_from_text.h"
#include "numbers/divisibility.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

using testing::D;

TEST(QuotientFractionTest, FractionOfTheQuotient) {
  const struct {
    const char* p;
    const char* q;
    const char* fraction;
  } cases[] = {
      {"7", "2", "0.5"},
      {"6", "3", "0"},
      {"-7", "2", "0.5"},
      {"1000", "1000", "0"},
      {"1", "3", "0.3333333333333333333333333333"},
      {"0", "7", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.p) + " / " + c.q);
    EXPECT_EQ(QuotientFraction(D(c.p), D(c.q)).ToText(), c.fraction);
    // A zero fraction and divisibility are one claim: 6 / 3 leaves 0, so IsDivisible must say yes,
    // while 7 / 2 leaves 0.5.
    EXPECT_EQ(IsDivisible(D(c.p), D(c.q)), std::string(c.fraction) == "0");
  }
  // An empty dividend counts as 0, but an empty divisor fails just as a zero one does.
  EXPECT_EQ(QuotientFraction(Decimal(), Decimal(5)), 0);
  EXPECT_THROW(QuotientFraction(Decimal(5), Decimal()), RunError);
  EXPECT_THROW(IsDivisible(Decimal(5), Decimal(0)), RunError);
}

TEST(ModAbsTest, ResultBetweenZeroAndDivisor) {
  const struct {
    int a;
    int b;
    int result;
  } cases[] = {{7, 3, 1}, {-7, 3, 2}, {7, -3, 1}, {-7, -3, 2}, {6, 3, 0}};
  for (const auto& c : cases) {
    Decimal b(c.b);
    EXPECT_EQ(ModAbs(Decimal(c.a), b), c.result) << c.a << " mod " << c.b;
    // ModAbs also leaves its second argument as its absolute value, which is why b is a named
    // variable: -3 goes in, 3 comes out.
    EXPECT_EQ(b, c.b < 0 ? -c.b : c.b);
  }
}

TEST(GcdTest, EuclidsStepsAndTheirEdges) {
  const struct {
    const char* x;
    const char* y;
    const char* gcd;  // "" for the empty value
  } cases[] = {
      {"12", "18", "6"},
      {"6", "4", "2"},
      {"4", "6", "2"},
      {"5", "3", "1"},
      {"-4", "6", "2"},
      {"7", "7", "7"},
      {"-5", "-5", "-5"},
      {"0", "5", ""},
      {"5", "0", ""},
      {"0", "0", ""},
      {"1.5", "0.5", "0.5"},
      {"91", "26", "13"},
      // Operands on either side of 2^63 and 2^64, where the fast path changes word size.
      {"18446744073709551615", "9223372036854775809", "3"},
      {"9999999999999999999999999999", "18446744073709551615", "3"},
      {"27670116110564327424", "46116860184273879040", "9223372036854775808"},
      {"18446744073709551614", "36893488147419103228", "18446744073709551614"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    // Both routes must give the same text for each row.
    for (const auto& gcd : {Gcd(D(c.x), D(c.y)), WalkedGcd(D(c.x), D(c.y))}) {
      EXPECT_EQ(gcd.ToText(), c.gcd);
      EXPECT_EQ(gcd.IsEmpty(), std::string(c.gcd).empty());
    }
  }
  EXPECT_TRUE(Gcd(Decimal(), Decimal(5)).IsEmpty());
}

}  // namespace
}  // namespace quorbel
