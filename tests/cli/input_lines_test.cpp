// Lines of any length: read once, kept only as far as a report needs them.
#include "cli/input_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/text_echo.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// length bytes of c: far longer than any number.
std::string Line(std::size_t length, char c) {
  std::string line;
  line.append(length, c);
  return line;
}

constexpr const char* kTooLong = ": Integers cannot exceed 27 digits in this implementation.\n";

struct LongLine {
  const char* name;
  std::string line;
  std::string message;  // standard error for it
};

class QuorbelLongLine : public ::testing::TestWithParam<LongLine> {};

TEST_P(QuorbelLongLine, IsRefusedAsItsFirstBytesAreAndTheNextLineIsReported) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--seed", "1"}, GetParam().line + "\n91\n");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, GetParam().message);
  EXPECT_NE(outcome.out.find("==> 91 <==\nEvaluating"), std::string::npos);
  EXPECT_NE(outcome.out.find("Factors: 13 * 7\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuorbelLongLine,
    ::testing::Values(LongLine{"Digits", Line(30'000'000, '7'), ShortEcho(std::string(100, '7')) + kTooLong},
                      LongLine{"Letters", Line(10'000'000, 'x'),
                               "quorbel: not a whole number: " + ShortEcho(std::string(100, 'x')) + "\n"},
                      LongLine{"JustPastTheKeptLength", std::string(kLongestKeptLine + 1, '5'),
                               ShortEcho(std::string(100, '5')) + kTooLong},
                      // Leading zeros make a number of no more than 27 digits, had the
                      // line been kept whole; the length refuses it all the same.
                      LongLine{"LeadingZeros", Line(5'000'000, '0') + "91",
                               ShortEcho(std::string(100, '0')) + kTooLong}),
    [](const auto& paramInfo) { return paramInfo.param.name; });

TEST(QuorbelLongLine, KeepsItsFirstBytesForJsonAndEndsWithoutALineEnd) {
  // The last line, without a line end, is cut as well.
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json"}, "91\r\n" + Line(20'000'000, '3'));
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out.find("{\"number\":\"91\""), 0U);
  EXPECT_NE(outcome.out.find("{\"number\":\"" + std::string(kLongestKeptLine, '3') + "\","), std::string::npos);
  EXPECT_EQ(outcome.err, ShortEcho(std::string(100, '3')) + kTooLong);
}

// Not in a sanitized build: the sanitizers' shadow memory does not fit a
// memory limit. Left out rather than skipped, as CI fails on a skipped test.
#ifndef QUORBEL_SANITIZE
TEST(QuorbelLongLine, RunsInFlatMemory) {
  // A 100 MB line under a 150 MB limit, which held it whole, aborted.
  const ProcessOutcome outcome =
      RunQuorbelWithin(153600, {"--report", "--seed", "1"}, Line(100'000'000, '9') + "\n91\n");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, ShortEcho(std::string(100, '9')) + kTooLong);
  EXPECT_NE(outcome.out.find("Factors: 13 * 7\n"), std::string::npos);
}
#endif

}  // namespace
}  // namespace quorbel::testing
