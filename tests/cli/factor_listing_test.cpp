// The factors-only form: byte for byte what coreutils factor prints for the
// numbers both accept, and the words of the report for what it refuses.
#include "cli/factor_listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "numbers/decimal.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// The first line where two outputs part, to show beside a failure.
std::string FirstDifference(const std::string& ours, const std::string& theirs) {
  // Ends at the first byte that differs, or at the end of the shorter output when one is the start
  // of the other.
  std::size_t at = 0;
  while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
  // Looks for the line end before the differing byte. At 0 there is nothing before it, and at - 1
  // would wrap round to a search of the whole text.
  const std::size_t start = ours.rfind('\n', at == 0 ? 0 : at - 1);
  // Good for both outputs, since they are equal up to the difference. With "4: 2 2\n6: 2 3\n"
  // against "4: 2 2\n6: 2 2\n" the bytes part at 12, the line end before is at 6, and both lines
  // are taken from 7.
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  // When no line end follows, the length comes out far too large and substr stops at the end of
  // the text.
  return "ours: " + ours.substr(from, ours.find('\n', at) - from) +
         "\ntheirs: " + theirs.substr(from, theirs.find('\n', at) - from);
}

// Gives both programs the same standard input. It must return void, as ASSERT_EQ leaves the
// function with a plain return; that ends only this helper, not the test that called it.
void ExpectFactorsOwnOutput(const std::string& input) {
  const ProcessOutcome theirs = RunProgram(QStringLiteral("factor"), {}, input);
  ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
  const ProcessOutcome ours = RunQuorbel({"--factors"}, input);
  EXPECT_EQ(ours.exitCode, 0);
  EXPECT_EQ(ours.err, "");
  // Not EXPECT_EQ, which would print both outputs whole, up to 100000 lines each; only the first
  // lines that differ are shown.
  EXPECT_TRUE(ours.out == theirs.out) << FirstDifference(ours.out, theirs.out);
}

TEST(FactorListing, IsFactorsOwnOutputFromOneToAHundredThousand) {
  std::string input;
  // All the numbers go in one input, so each program is started once and not 100000 times.
  for (int n = 1; n <= 100000; ++n) input += std::to_string(n) + '\n';
  ExpectFactorsOwnOutput(input);
}

TEST(FactorListing, IsFactorsOwnOutputForRandomNumbersBelowTenToThe27th) {
  const UInt128 limit = Decimal::FromText("1e27").Floor().RawCoefficient();
  // A fixed seed, so that a failure comes back with the same numbers when the test is run again.
  std::mt19937_64 random(27);
  std::string input;
  for (int k = 0; k < 10000; ++k) {
    // Two draws of 64 bits make one of 128. A single draw ends near 1.8e19 and would never reach
    // the longer numbers below 1e27.
    const UInt128 draw = (static_cast<UInt128>(random()) << 64) | random();
    // Goes through Decimal for the text, as std::to_string has no form for 128 bits.
    input += Decimal::FromParts(draw % limit, 0, false).ToText() + '\n';
  }
  ExpectFactorsOwnOutput(input);
}

// The two flags choose the check: both set compares the outputs, quorbelAccepts alone compares
// with quorbelOut, and without quorbelAccepts a refusal is expected, whatever factor does.
struct ArgumentCase {
  const char* name;
  const char* argument;
  bool factorAccepts;
  bool quorbelAccepts;
  std::string quorbelOut = {};  // when only quorbel accepts it
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class FactorListingArgument : public ::testing::TestWithParam<ArgumentCase> {};

// What both accept is printed alike; each refusal has status 1 and prints
// nothing on standard output.
TEST_P(FactorListingArgument, MatchesFactorWhereBothAcceptIt) {
  const ArgumentCase& c = GetParam();
  // "--" ends the options for both programs, so that "-5" reaches them as a number.
  const ProcessOutcome theirs = RunProgram(QStringLiteral("factor"), {"--", c.argument});
  const ProcessOutcome ours = RunQuorbel({"--factors", "--", c.argument});
  EXPECT_EQ(theirs.exitCode, c.factorAccepts ? 0 : 1);
  EXPECT_EQ(ours.exitCode, c.quorbelAccepts ? 0 : 1) << ours.err;
  if (c.factorAccepts && c.quorbelAccepts) {
    EXPECT_EQ(ours.out, theirs.out);
  } else if (c.quorbelAccepts) {
    EXPECT_EQ(ours.out, c.quorbelOut);
  } else {
    // Also reached when factor alone accepts the argument, as with the 28 digits.
    EXPECT_EQ(ours.out, "");
    EXPECT_NE(ours.err, "");
  }
}

// 27 nines are the largest whole number of 27 digits and must pass; the next one up, with 28
// digits, is refused though factor takes it. A blank before the number is fine for both, one after
// it only for quorbel.
INSTANTIATE_TEST_SUITE_P(
    Cases, FactorListingArgument,
    ::testing::Values(ArgumentCase{"Zero", "0", true, true}, ArgumentCase{"One", "1", true, true},
                      ArgumentCase{"LeadingZeros", "0012", true, true}, ArgumentCase{"PlusSign", "+12", true, true},
                      ArgumentCase{"LeadingBlank", " 12", true, true},
                      ArgumentCase{"OverflowForTheReport", "4294967297", true, true},
                      ArgumentCase{"TwentySevenNines", "999999999999999999999999999", true, true},
                      ArgumentCase{"TrailingBlank", "12 ", false, true, "12: 2 2 3\n"},
                      ArgumentCase{"Exponent", "1e2", false, true, "100: 2 2 5 5\n"},
                      ArgumentCase{"WholeWithAPoint", "12.0", false, true, "12: 2 2 3\n"},
                      ArgumentCase{"TwentyEightDigits", "1000000000000000000000000000", true, false},
                      ArgumentCase{"Negative", "-5", false, false}, ArgumentCase{"Fraction", "1.5", false, false},
                      ArgumentCase{"Letters", "12a", false, false}, ArgumentCase{"Empty", "", false, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct RefusalCase {
  const char* name;
  std::string line;
  std::string err;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class FactorListingRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FactorListingRefusal, SaysWhyInTheReportsWords) {
  // Calls the function directly, without a process, so the failed flag and both texts of a single
  // line can be checked.
  const LineOutput finished = FactorListingForLine(GetParam().line);
  EXPECT_TRUE(finished.failed);
  EXPECT_EQ(finished.out, "");
  EXPECT_EQ(finished.err, GetParam().err);
}

// A negative whole number has a message of its own, apart from text that is no whole number at
// all. A number that is too long is named as it was typed: 8e28 stays "8e28" and is not written
// out in digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FactorListingRefusal,
    ::testing::Values(RefusalCase{"Letters", "abc", "quorbel: not a whole number: abc\n"},
                      RefusalCase{"Fraction", "1.5", "quorbel: not a whole number: 1.5\n"},
                      RefusalCase{"Negative", "-15", "quorbel: not a whole number of 0 or more: -15\n"},
                      RefusalCase{
                          "TwentyEightDigits", "1000000000000000000000000000",
                          "1000000000000000000000000000: Integers cannot exceed 27 digits in this implementation.\n"},
                      RefusalCase{"BeyondTheDecimalRange", "8e28",
                                  "8e28: Integers cannot exceed 27 digits in this implementation.\n"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace quorbel::testing
