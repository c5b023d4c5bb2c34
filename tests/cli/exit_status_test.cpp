#include <gtest/gtest.h>

#include <string>

#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

struct ExitCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  std::string errContains;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class QuorbelExitStatus : public ::testing::TestWithParam<ExitCase> {};

TEST_P(QuorbelExitStatus, MatchesTheOutcomeAndExplainsFailuresOnStandardError) {
  const ProcessOutcome outcome = RunQuorbel(GetParam().arguments);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  if (GetParam().errContains.empty()) {
    EXPECT_EQ(outcome.err, "");
  } else {
    EXPECT_NE(outcome.err.find(GetParam().errContains), std::string::npos) << outcome.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuorbelExitStatus,
    ::testing::Values(ExitCase{"Help", {"--help"}, 0, ""}, ExitCase{"Version", {"--version"}, 0, ""},
                      ExitCase{"AllReported", {"--report", "91", "97"}, 0, ""},
                      ExitCase{"UnknownOption", {"--report", "--bogus", "91"}, 2, "Try 'quorbel --help'"},
                      ExitCase{"MissingValue", {"--report", "--center"}, 2, "Try 'quorbel --help'"},
                      ExitCase{"SeedNotANumber", {"--report", "--seed", "x", "91"}, 2, "--seed"},
                      ExitCase{"NumberWithoutReport", {"91"}, 2, "Try 'quorbel --help'"},
                      ExitCase{"NotWhole", {"--report", "12.5"}, 1, "quorbel: not a whole number: 12.5\n"},
                      ExitCase{"Negative", {"--report", "--", "-15"}, 1, "-15: "}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(QuorbelFailures, AFailedNumberIsNamedOnStandardErrorAndTheOthersAreStillReported) {
  const std::string tooLong = "1234567890123456789012345678";
  const ProcessOutcome outcome = RunQuorbel({"--report", "--seed", kOracleSeed, "91", "12a", QString::fromStdString(tooLong), "97"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, FactorThroughEngine("91").PlainText() + FactorThroughEngine("97").PlainText());
  EXPECT_EQ(outcome.err, "quorbel: not a whole number: 12a\n" + tooLong +
                             ": Integers cannot exceed 27 digits in this implementation.\n");
}

TEST(QuorbelFailures, ARunTimeErrorPrintsTheLinesSoFarAndTheMessageBoxText) {
  const std::string number = "9000000000000000000000002";
  const EngineOutcome expected = FactorThroughEngine(number, {"1000000", true, false});
  ASSERT_TRUE(expected.message);
  const ProcessOutcome outcome = RunQuorbel({"--report", "--percent", "--center", "1000000", "--seed", kOracleSeed,
                                            QString::fromStdString(number)});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, expected.PlainText());
  EXPECT_EQ(outcome.err, number + ": " + *expected.message + '\n');
}

TEST(QuorbelFailures, HelpAndVersionGoToStandardOutput) {
  EXPECT_NE(RunQuorbel({"--help"}).out.find("--report"), std::string::npos);
  EXPECT_EQ(RunQuorbel({"--version"}).out, "quorbel " QUORBEL_VERSION "\n");
}

}  // namespace
}  // namespace quorbel::testing
