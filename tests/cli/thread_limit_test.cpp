// A run under a thread limit that leaves no thread for a worker nor for the
// factoring library: each number ends as its report or its error, at once.
#include <gtest/gtest.h>

#include <string>

#include "cli/required_prime_factors.h"
#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// Two 14-digit primes, found by the library in a millisecond: walked, the
// search would need 881,999,256,571 candidates.
constexpr const char* kBalancedSemiprime = "166142160921701652407307253";

TEST(ThreadLimit, ANumberWhosePrimesCannotBeHadEndsAsItsErrorAndTheRestAreReported) {
  for (const char* jobs : {"1", "4"}) {
    const ProcessOutcome limited =
        RunQuorbelWithThreads(1, {"--report", "--seed", kOracleSeed, "-j", jobs, "91", kBalancedSemiprime, "97"});
    const EngineOutcome semiprime = FactorThroughEngine(kBalancedSemiprime);
    ASSERT_GE(semiprime.lines.size(), 3U);
    const std::string upToTheBounds = semiprime.lines[0] + '\n' + semiprime.lines[1] + "\n\n";
    EXPECT_EQ(limited.exitCode, 1) << jobs;
    EXPECT_EQ(limited.out, UnderHeadings({{"91", FactorThroughEngine("91").PlainText()},
                                          {kBalancedSemiprime, upToTheBounds},
                                          {"97", FactorThroughEngine("97", {}, 2).PlainText()}}))
        << jobs;
    EXPECT_EQ(limited.err, std::string(kBalancedSemiprime) + ": " + kNoPrimeFactorsMessage +
                               "\nquorbel: warning: the factoring library could not start; the numbers that needed "
                               "it are without their prime factors\n")
        << jobs;
  }
}

}  // namespace
}  // namespace quorbel::testing
