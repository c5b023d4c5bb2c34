// A batch when memory runs short: every number ends as its report or its
// error, or the run ends with one message, never in a hang or a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

TEST(MemoryShortage, WorkersWhosePariStackCannotBeMadeLeaveTheWorkToTheRest) {
  // PARI raises its error where the stack is made: with no stack at all the
  // reading thread factors every number, with one that worker does.
  const std::string input = "91\n9409613\n14507109835375550096474139\n144\n750000000000665000000000143\n";
  const ProcessOutcome one = RunQuorbel({"--report", "--seed", "2", "-j", "1"}, input);
  ASSERT_EQ(one.exitCode, 0);
  ASSERT_NE(one.out.find("Factors: 3 * 4835703278458516698824713"), std::string::npos);
  for (const char* made : {"0", "1"}) {
    setenv("QUORBEL_PARI_STACKS", made, 1);
    const ProcessOutcome refused = RunQuorbel({"--report", "--seed", "2", "-j", "4"}, input, REFUSED_PARI_STACKS_SHIM);
    unsetenv("QUORBEL_PARI_STACKS");
    EXPECT_EQ(refused.exitCode, 0) << made;
    EXPECT_EQ(refused.err, "") << made;
    EXPECT_EQ(refused.out, one.out) << made;
  }
}

// The rest is left out of a sanitized build, rather than skipped, as CI
// fails on a skipped test: the sanitizers' shadow memory does not fit a
// memory limit, and their allocator would not stand beside the shim's.
#ifndef QUORBEL_SANITIZE

// 10^26 to 10^26 + 2000, the list that hung under ulimit -v 81920.
std::string Hundred26Digits() {
  std::string input;
  for (int k = 0; k <= 2000; ++k) {
    const std::string tail = std::to_string(k);
    input += '1';
    input.append(26 - tail.size(), '0');
    input += tail;
    input += '\n';
  }
  return input;
}

std::string NumberOf(const std::string& jsonLine) {
  const std::size_t start = jsonLine.find(":\"");
  if (start == std::string::npos) return jsonLine;
  return jsonLine.substr(start + 2, jsonLine.find('"', start + 2) - start - 2);
}

// A JSON report up to its seconds: what the run printed. The proven
// factorization after it may be missing where memory ran short for the
// proof.
std::string Printed(const std::string& jsonLine) { return jsonLine.substr(0, jsonLine.find(",\"seconds\":")); }

std::string FailureObject(const std::string& number) {
  return "{\"number\":\"" + number +
         "\",\"lines\":[],\"factors\":null,\"candidates\":null,\"message\":\"Out of memory\"";
}

// Checks a run short of memory against the full run, line by line: each
// JSON line is the full run's line for its number or that number's
// failure, in input order, each failure is told on standard error, and no
// number is missing: the run never stops as a whole while one thread can
// work. Returns how many numbers failed.
int ExpectWholeReports(const ProcessOutcome& outcome, const std::string& full) {
  EXPECT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 1) << outcome.exitCode << outcome.err;
  std::istringstream expected(full);
  std::istringstream got(outcome.out);
  std::string want;
  std::string line;
  int failed = 0;
  std::string errors;
  while (std::getline(got, line)) {
    do {
      EXPECT_TRUE(std::getline(expected, want)) << line;
    } while (expected && NumberOf(want) != NumberOf(line));
    EXPECT_TRUE(line.ends_with('}'));
    if (Printed(line) == Printed(want)) continue;
    EXPECT_EQ(Printed(line), FailureObject(NumberOf(want)));
    errors += NumberOf(want) + ": Out of memory\n";
    ++failed;
  }
  EXPECT_EQ(outcome.err, errors);
  EXPECT_EQ(outcome.exitCode == 0, failed == 0);
  EXPECT_FALSE(std::getline(expected, want)) << "missing from " << want;
  return failed;
}

struct Limit {
  long kilobytes;
  const char* jobs;
};

class MemoryLimit : public ::testing::TestWithParam<Limit> {};

// The workers that fit start, and the run goes on with them.
TEST_P(MemoryLimit, EveryNumberEndsAsItsReportOrItsErrorWithoutAHangOrACrash) {
  const std::string input = Hundred26Digits();
  const ProcessOutcome full = RunQuorbel({"--report", "--json", "--seed", "1", "-j", "1"}, input);
  ASSERT_EQ(full.exitCode, 0);
  const ProcessOutcome limited =
      RunQuorbelWithin(GetParam().kilobytes, {"--report", "--json", "--seed", "1", "--jobs", GetParam().jobs}, input);
  ExpectWholeReports(limited, full.out);
}

// In kilobytes: limits that hung, crashed in the library or aborted with the
// default jobs, and where 15 jobs reported nothing at all.
INSTANTIATE_TEST_SUITE_P(Kilobytes, MemoryLimit,
                         ::testing::Values(Limit{81920L, "0"}, Limit{122880L, "0"}, Limit{163840L, "0"},
                                           Limit{409600L, "0"}, Limit{61440L, "15"}, Limit{102400L, "15"},
                                           Limit{204800L, "15"}, Limit{307200L, "15"}),
                         [](const auto& paramInfo) {
                           return std::to_string(paramInfo.param.kilobytes / 1024) + "MiBJobs" + paramInfo.param.jobs;
                         });

struct Shortage {
  const char* allocations;  // made on the workers before the first failure
  bool once;                // only that one fails
};

class WorkerMemoryShortage : public ::testing::TestWithParam<Shortage> {};

TEST_P(WorkerMemoryShortage, EndsEachNumberAsItsReportOrItsError) {
  std::string input;
  for (int k = 0; k < 300; ++k) input += std::to_string(1000003 * (k + 2)) + '\n';
  const ProcessOutcome full = RunQuorbel({"--report", "--json", "--seed", "3", "-j", "1"}, input);
  ASSERT_EQ(full.exitCode, 0);
  setenv("QUORBEL_WORKER_ALLOCATIONS", GetParam().allocations, 1);
  if (GetParam().once) setenv("QUORBEL_ONE_FAILURE", "1", 1);
  const ProcessOutcome shortage =
      RunQuorbel({"--report", "--json", "--seed", "3", "-j", "3"}, input, WORKER_MEMORY_SHORTAGE_SHIM);
  unsetenv("QUORBEL_WORKER_ALLOCATIONS");
  unsetenv("QUORBEL_ONE_FAILURE");
  const int failed = ExpectWholeReports(shortage, full.out);
  // One failed allocation is at most one number's error: outside any
  // number's run it ends its worker, whose lines the others take.
  if (GetParam().once) {
    EXPECT_LE(failed, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Allocations, WorkerMemoryShortage,
                         ::testing::Values(Shortage{"0", false}, Shortage{"20000", false}, Shortage{"0", true},
                                           Shortage{"20000", true}),
                         [](const auto& paramInfo) {
                           return std::string(paramInfo.param.once ? "Only" : "From") + paramInfo.param.allocations;
                         });

#endif  // QUORBEL_SANITIZE

}  // namespace
}  // namespace quorbel::testing
