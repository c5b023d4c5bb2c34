#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

struct Interrupted {
  int exitCode;
  std::string out;
  std::string err;
};

Interrupted InterruptAfter(QProcess& process, const std::string& out) {
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  const bool finished = process.waitForFinished(-1);
  return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          out + process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

TEST(QuorbelInterrupt, CtrlCStopsTheSearchAndPrintsNoPartialReport) {
  const std::string first = UnderHeadings({{"91", FactorThroughEngine("91").PlainText()}});
  QProcess process;
  StartQuorbel(process, {"--report", "--seed", kOracleSeed, "--walk", "91", kLongSemiprime});
  std::string out;
  ASSERT_TRUE(WaitForOutput(process, out, first));
  WaitForRunningThreads(process, 1);  // the walk

  const Interrupted outcome = InterruptAfter(process, out);
  EXPECT_EQ(outcome.exitCode, 130);
  EXPECT_EQ(outcome.out, first);
  EXPECT_EQ(outcome.err, "quorbel: interrupted\n");
}

TEST(QuorbelInterrupt, CtrlCEndsTheRunAtOnceInAStepThatDoesNotLookAtIt) {
  // The step never returns: the run ends only if Ctrl+C ends it in the step.
  QProcess process;
  StartQuorbel(process, {"--report", "91", kLibraryProvenProduct}, ENDLESS_FACTORING_SHIM);
  std::string err;
  ASSERT_TRUE(WaitForOutput(process, err, "factoring\n", QProcess::StandardError));

  const Interrupted outcome = InterruptAfter(process, "");
  EXPECT_EQ(outcome.exitCode, 130);
  EXPECT_EQ(outcome.err, "quorbel: interrupted\n");
}

TEST(QuorbelInterrupt, CtrlCWhileWaitingForTheNextNumberEndsTheRun) {
  QProcess process;
  StartQuorbel(process, {"--report", "--seed", kOracleSeed});
  // The first report waits for the second line, which tells that the
  // reports need headings.
  process.write("97\n91\n");
  const std::string expected = UnderHeadings(
      {{"97", FactorThroughEngine("97", {}, 0).PlainText()}, {"91", FactorThroughEngine("91", {}, 1).PlainText()}});
  std::string out;
  ASSERT_TRUE(WaitForOutput(process, out, expected));

  const Interrupted outcome = InterruptAfter(process, out);
  EXPECT_EQ(outcome.exitCode, 130);
  EXPECT_EQ(outcome.out, expected);
}

}  // namespace
}  // namespace quorbel::testing
