// The program inside shell pipelines: a closed output, a full device, and
// GNU parallel cutting the input into blocks, as the README shows.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <string>

#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// Runs a shell pipeline around the built program, named $QUORBEL in it.
ProcessOutcome RunShell(const std::string& pipeline) {
  QProcess shell;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Handed over as a variable, so a pipeline can quote it and a path with blanks still works.
  environment.insert("QUORBEL", QStringLiteral(QUORBEL_BINARY));
  shell.setProcessEnvironment(environment);
  shell.start("bash", {"-c", QString::fromStdString(pipeline)});
  shell.waitForFinished(-1);
  // Bash gives the status of a pipeline's last command, so exitCode is the program's own only when
  // it stands last.
  return {shell.exitCode(), shell.readAllStandardOutput().toStdString(), shell.readAllStandardError().toStdString()};
}

TEST(ShellPipeline, AClosedOutputEndsTheRunQuietly) {
  // head leaves after one line while the program still has reports to write. The status would be
  // head's, so only the two streams are checked.
  const ProcessOutcome outcome = RunShell("seq 2 100000 | \"$QUORBEL\" --report -j 4 | head -1");
  EXPECT_EQ(outcome.out, "==> 2 <==\n");
  EXPECT_EQ(outcome.err, "");
}

TEST(ShellPipeline, AFullDeviceIsAWriteErrorWithStatusOne) {
  for (const char* jobs : {"1", "4"}) {
    SCOPED_TRACE(jobs);
    const ProcessOutcome outcome =
        RunShell(std::string("seq 1 5000 | \"$QUORBEL\" --report -j ") + jobs + " > /dev/full");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "quorbel: write error: No space left on device\n");
  }
}

TEST(ShellPipeline, GnuParallelKeepsTheBlocksInOrder) {
  if (QStandardPaths::findExecutable("parallel").isEmpty()) GTEST_SKIP() << "GNU parallel is not installed";
  const ProcessOutcome blocks =
      RunShell("seq 1 300 | parallel --pipe --keep-order -N 100 --sshlogin : \"$QUORBEL\" --report --json --seed 5");
  // Repeats by hand the cuts that -N 100 makes: 1 to 100, 101 to 200 and 201 to 300, each a run of
  // its own with the same seed.
  const ProcessOutcome oneByOne =
      RunShell("for first in 1 101 201; do seq $first $((first + 99)) | \"$QUORBEL\" --report --json --seed 5; done");
  EXPECT_EQ(blocks.exitCode, 0);
  EXPECT_EQ(blocks.err, "");
  EXPECT_NE(blocks.out.find("{\"number\":\"300\""), std::string::npos);
  // Compared inside EXPECT_TRUE, so a failure does not print both long outputs.
  EXPECT_TRUE(WithoutSeconds(blocks.out) == WithoutSeconds(oneByOne.out));
}

}  // namespace
}  // namespace quorbel::testing
