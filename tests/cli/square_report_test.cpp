// A perfect square's report on the command line: no Factor button to click
// again, and N's factors at its end as every other report has them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

struct SquareCase {
  const char* name;
  const char* number;
  std::string report;
};

void PrintTo(const SquareCase& c, std::ostream* os) { *os << c.name; }

class SquareReport : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquareReport, EndsWithTheNumbersFactors) {
  // The seed fixes the randomized test's verdict on the root, which can
  // call a small composite prime.
  const ProcessOutcome outcome = RunQuorbel({"--report", "--seed", kOracleSeed, GetParam().number});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SquareReport,
    ::testing::Values(SquareCase{"CompositeRoot", "36", "Perfect Square: 6 * 6\n\nFactors: 2 * 2 * 3 * 3\n"},
                      SquareCase{"WithAnExponent", "1e2", "Perfect Square: 10 * 10\n\nFactors: 2 * 2 * 5 * 5\n"},
                      SquareCase{"PrimePowerRoot", "4096",
                                 "Perfect Square: 64 * 64\n\nFactors: " +
                                     std::string("2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2") + "\n"},
                      SquareCase{"PrimeRoot", "49", "Perfect Square: 7 * 7\n\nFactors: 7 * 7\n"},
                      SquareCase{"One", "1", "Perfect Square: 1 * 1\n\nFactors: 1 * 1\n"},
                      SquareCase{"Zero", "0", "Perfect Square: 0 * 0\n\nFactors: 0 * 0\n"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// JSON gives the window's lines as they are, and the factors apart.
TEST(SquareReport, JsonKeepsTheWindowsLines) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json", "--seed", kOracleSeed, "36"});
  EXPECT_NE(outcome.out.find(R"("lines":["Perfect Square: 6 * 6","","To factor the root, click Factor again."])"),
            std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find(R"("prime_factors":[{"prime":"2","exponent":2},{"prime":"3","exponent":2}])"),
            std::string::npos)
      << outcome.out;
}

}  // namespace
}  // namespace quorbel::testing
