// --jobs N: the reports of many workers, printed as one job prints them.
#include <gtest/gtest.h>
#include <sched.h>

#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include "cli/line_pipeline.h"
#include "cli/online_cores.h"
#include "cli/required_prime_factors.h"
#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// Small and 14-digit numbers, random 27-digit numbers, balanced 27-digit
// semiprimes, squares and lines that fail, in a fixed mixed order.
std::string MixedInput(int count) {
  std::mt19937_64 random(20261224);
  const char* const kOdd[] = {"91", "x", "-15", "0", "1", "144", "1234567890123456789012345678", "12.5", ""};
  std::string input;
  for (int k = 0; k < count; ++k) {
    switch (k % 5) {
      case 0: input += std::to_string(random() % 1000000 + 1); break;
      case 1: input += std::to_string(random() % 100000000000000); break;
      case 2:  // 27 digits
        input += std::to_string(random() % 9 + 1) + std::to_string(random() % 9000000000000 + 1000000000000) +
                 std::to_string(random() % 9000000000000 + 1000000000000);
        break;
      case 3: input += k % 2 == 0 ? "750000000000665000000000143" : "100000000000880000000001887"; break;
      default: input += kOdd[random() % std::size(kOdd)];
    }
    input += '\n';
  }
  return input;
}

class ParallelReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sharedInput = new std::string(MixedInput(2500));
    textOutcome = new ProcessOutcome(RunQuorbel({"--report", "--seed", "7", "--jobs", "1"}, *sharedInput));
    jsonOutcome = new ProcessOutcome(RunQuorbel({"--report", "--json", "--seed", "7", "--jobs", "1"}, *sharedInput));
  }
  static void TearDownTestSuite() {
    delete sharedInput;
    delete textOutcome;
    delete jsonOutcome;
  }
  static std::string* sharedInput;
  static ProcessOutcome* textOutcome;
  static ProcessOutcome* jsonOutcome;
};
std::string* ParallelReport::sharedInput = nullptr;
ProcessOutcome* ParallelReport::textOutcome = nullptr;
ProcessOutcome* ParallelReport::jsonOutcome = nullptr;

TEST_F(ParallelReport, AnyNumberOfJobsPrintsWhatOneJobPrints) {
  ASSERT_EQ(textOutcome->exitCode, 1);  // the input holds lines that fail
  ASSERT_NE(textOutcome->out.find("Factors: 25000000000013 * 30000000000011"), std::string::npos);
  for (const int jobs : {2, 7, OnlineCores(), 0}) {
    SCOPED_TRACE(jobs);
    const QString n = QString::number(jobs);
    const ProcessOutcome text = RunQuorbel({"--report", "--seed", "7", "--jobs", n}, *sharedInput);
    EXPECT_EQ(text.exitCode, textOutcome->exitCode);
    EXPECT_TRUE(text.out == textOutcome->out);
    EXPECT_EQ(text.err, textOutcome->err);
    const ProcessOutcome json = RunQuorbel({"--report", "--json", "--seed", "7", "-j", n}, *sharedInput);
    EXPECT_EQ(json.exitCode, jsonOutcome->exitCode);
    EXPECT_TRUE(WithoutSeconds(json.out) == WithoutSeconds(jsonOutcome->out));
    EXPECT_EQ(json.err, jsonOutcome->err);
  }
}

TEST_F(ParallelReport, EachNumbersReportIsTheEnginesForItsPlace) {
  // The seed fixes each number's stream by its place: the engine, given that
  // place, reports the same.
  std::vector<NamedReport> expected;
  const std::vector<std::string> numbers = {"91", "9409613", "750000000000665000000000143", "97"};
  QStringList arguments = {"--report", "--seed", kOracleSeed, "-j", "3", "--"};
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    expected.push_back({numbers[k], FactorThroughEngine(numbers[k], {}, k).PlainText()});
    arguments << QString::fromStdString(numbers[k]);
  }
  EXPECT_EQ(RunQuorbel(arguments).out, UnderHeadings(expected));
}

TEST(ParallelReportOrder, ASlowFirstNumberStillComesFirst) {
  // Walked, the 17-digit number takes far longer than the small numbers
  // after it, which other workers finish meanwhile: more of them than four
  // workers may hold in flight, so the reading thread waits behind it too.
  std::string input = "10000019000000049\n";
  for (int k = 2; k < 4 * kLinesInFlightPerWorker + 100; ++k) input += std::to_string(k) + '\n';
  const ProcessOutcome one = RunQuorbel({"--report", "--walk", "--seed", "3", "-j", "1"}, input);
  const ProcessOutcome four = RunQuorbel({"--report", "--walk", "--seed", "3", "-j", "4"}, input);
  ASSERT_EQ(one.exitCode, 0);
  EXPECT_EQ(four.exitCode, 0);
  EXPECT_TRUE(four.out == one.out);
  EXPECT_EQ(four.out.find("Composite: 10000019000000049"), one.out.find("Composite: 10000019000000049"));
}

// The plain report of number in the output of several: from under its
// heading to the blank line before the next.
std::string ReportOf(const std::string& out, const std::string& number) {
  const std::string heading = "==> " + number + " <==\n";
  const std::size_t start = out.find(heading) + heading.size();
  return out.substr(start, out.find("\n==> ", start) - start);
}

TEST(ParallelReportFailure, APariErrorEndsItsNumberAsItsErrorAndTheOthersGoOn) {
  // The planted error hits 2 * 536871131^3 + 1 only, which only the product
  // reaches the library with: the product's search, without its primes,
  // ends at once as its error; every other report is the one without the
  // error.
  std::string input;
  for (int k = 0; k < 40; ++k)
    input += k == 5 ? std::string(kLibraryProvenProduct) + '\n' : std::to_string(1000003 * (k + 2)) + '\n';
  const ProcessOutcome plain = RunQuorbel({"--report", "--seed", "4", "-j", "1"}, input);
  const ProcessOutcome failing = RunQuorbel({"--report", "--seed", "4", "-j", "4"}, input, FACTORING_ERROR_SHIM);
  ASSERT_EQ(plain.exitCode, 0);
  EXPECT_EQ(failing.exitCode, 1);
  EXPECT_EQ(failing.err,
            "planted failure\n" + std::string(kLibraryProvenProduct) + ": " + kNoPrimeFactorsMessage + "\n");
  const std::string full = ReportOf(plain.out, kLibraryProvenProduct);
  const std::string failed = ReportOf(failing.out, kLibraryProvenProduct);
  EXPECT_NE(full.find("Factors: 3 * 309485388556213825289882183"), std::string::npos);
  EXPECT_EQ(failed, full.substr(0, full.find("\n\n") + 2));
  const std::string heading = "==> " + std::string(kLibraryProvenProduct) + " <==\n";
  std::string others = failing.out;
  others.replace(others.find(heading + failed), heading.size() + failed.size(), heading + full);
  EXPECT_TRUE(others == plain.out);
}

TEST(ParallelReportFailure, WorkersTheSystemRefusesLeaveTheWorkToTheRest) {
  // With no worker thread the reading thread factors every line, with one
  // that worker does: either way the report is the one job's, whole.
  const std::string input = MixedInput(200);
  const ProcessOutcome one = RunQuorbel({"--report", "--seed", "5", "-j", "1"}, input);
  const ProcessOutcome arguments = RunQuorbel({"--report", "--seed", "5", "--", "91", "97", "144"});
  ASSERT_FALSE(one.out.empty());
  for (const char* started : {"0", "1"}) {
    setenv("QUORBEL_THREADS_STARTED", started, 1);
    const ProcessOutcome refused = RunQuorbel({"--report", "--seed", "5", "-j", "4"}, input, REFUSED_THREADS_SHIM);
    const ProcessOutcome refusedArguments =
        RunQuorbel({"--report", "--seed", "5", "--", "91", "97", "144"}, {}, REFUSED_THREADS_SHIM);
    unsetenv("QUORBEL_THREADS_STARTED");
    EXPECT_EQ(refused.exitCode, one.exitCode) << started;
    EXPECT_EQ(refused.err, one.err) << started;
    EXPECT_TRUE(refused.out == one.out) << started;
    EXPECT_EQ(refusedArguments.exitCode, 0) << started;
    EXPECT_EQ(refusedArguments.out, arguments.out) << started;
  }
}

TEST(ParallelReportStreaming, EachAnswerComesAsItsLineArrives) {
  QProcess process;
  StartQuorbel(process, {"--report", "--seed", kOracleSeed, "--jobs", "4"});
  // Each answer comes as the line after it arrives, the first one too: that
  // second line tells that there are several numbers, whose reports need
  // headings.
  std::string out;
  const std::string numbers[] = {"91", "97", "144"};
  std::vector<NamedReport> reports;
  process.write("91\n");
  for (std::size_t k = 0; k < std::size(numbers); ++k) {
    if (k + 1 < std::size(numbers)) {
      process.write((numbers[k + 1] + '\n').c_str());
    } else {
      process.closeWriteChannel();
    }
    reports.push_back({numbers[k], FactorThroughEngine(numbers[k], {}, k).PlainText()});
    ASSERT_TRUE(WaitForOutput(process, out, UnderHeadings(reports))) << numbers[k];
  }
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(out + process.readAllStandardOutput().toStdString(), UnderHeadings(reports));
}

struct StopCase {
  int signal;
  int exitCode;
  const char* message;
};

class ParallelReportStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ParallelReportStop, ASignalMidBatchStopsEveryWorkerAndLeavesOnlyWholeReports) {
  // Three workers walk numbers that never finish; the small numbers before
  // them are reported, and no report of the long numbers is begun.
  std::vector<NamedReport> reports;
  QStringList arguments = {"--report", "--walk", "--seed", kOracleSeed, "-j", "3", "--"};
  const std::string small[] = {"91", "97", "30030"};
  for (std::size_t k = 0; k < std::size(small); ++k) {
    reports.push_back({small[k], FactorThroughEngine(small[k], {"1.76", false, true}, k).PlainText()});
    arguments << QString::fromStdString(small[k]);
  }
  const std::string expected = UnderHeadings(reports);
  for (int k = 0; k < 6; ++k) arguments << kLongSemiprime;
  QProcess process;
  StartQuorbel(process, arguments);
  std::string out;
  ASSERT_TRUE(WaitForOutput(process, out, expected));
  WaitForRunningThreads(process, 3);  // the three workers on their walks

  ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), GetParam().exitCode);
  EXPECT_EQ(out + process.readAllStandardOutput().toStdString(), expected);
  EXPECT_EQ(process.readAllStandardError().toStdString(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Signals, ParallelReportStop,
                         ::testing::Values(StopCase{SIGINT, 130, "quorbel: interrupted\n"},
                                           StopCase{SIGTERM, 143, "quorbel: terminated\n"}),
                         [](const auto& paramInfo) {
                           return paramInfo.param.signal == SIGINT ? "Interrupt" : "Terminate";
                         });

TEST(OnlineCores, CountsTheCoresOfTheProcesssAffinity) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(OnlineCores(), CPU_COUNT(&before));
  int first = 0;
  while (!CPU_ISSET(first, &before)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(OnlineCores(), 1);
  sched_setaffinity(0, sizeof before, &before);
}

TEST(OnlineCores, UnderTasksetJobsZeroStillReportsEverythingInOrder) {
  // With one core allowed, --jobs 0 still reports everything, in order.
  const std::string input = MixedInput(200);
  const ProcessOutcome all = RunQuorbel({"--report", "--seed", "5", "-j", "1"}, input);
  QProcess process;
  process.start("taskset", {"-c", "0", QStringLiteral(QUORBEL_BINARY), "--report", "--seed", "5", "-j", "0"});
  ASSERT_TRUE(process.waitForStarted(-1));
  process.write(input.c_str());
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_TRUE(process.readAllStandardOutput().toStdString() == all.out);
}

}  // namespace
}  // namespace quorbel::testing
