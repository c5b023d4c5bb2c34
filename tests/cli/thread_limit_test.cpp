// A run under a thread limit that leaves no thread for a worker nor for the
// factoring library's own: the reading thread factors every number and
// starts PARI itself, so that each number is reported whole, at once, as
// without the limit.
#include <gtest/gtest.h>

#include <string>

#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// Two 14-digit primes, found by the library in a millisecond: walked, the
// search would need 881,999,256,571 candidates.
constexpr const char* kBalancedSemiprime = "166142160921701652407307253";

TEST(ThreadLimit, ANumberThatNeedsPariIsReportedWholeAndSoAreTheRest) {
  const std::string expected = UnderHeadings({{"91", FactorThroughEngine("91").PlainText()},
                                              {kBalancedSemiprime, FactorThroughEngine(kBalancedSemiprime).PlainText()},
                                              {"97", FactorThroughEngine("97", {}, 2).PlainText()}});
  ASSERT_NE(expected.find("Factors: 18228667582777 * 9114333791389"), std::string::npos) << expected;
  for (const char* jobs : {"0", "1", "4"}) {
    const ProcessOutcome limited =
        RunQuorbelWithThreads(1, {"--report", "--seed", kOracleSeed, "-j", jobs, "91", kBalancedSemiprime, "97"});
    EXPECT_EQ(limited.exitCode, 0) << jobs;
    EXPECT_EQ(limited.out, expected) << jobs;
    EXPECT_EQ(limited.err, "") << jobs;
  }
}

}  // namespace
}  // namespace quorbel::testing
