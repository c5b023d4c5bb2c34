#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QTemporaryFile>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// The program, its standard output a pipe that the test reads only once the
// program has ended: a reader that stalls.
class StalledReader {
 public:
  StalledReader(const std::vector<std::string>& arguments, const std::string& inputFile, const std::string& errFile) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    readEnd_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<std::string> argv = {QUORBEL_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, QUORBEL_BINARY, &actions, nullptr, pointers.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
  }
  StalledReader(const StalledReader&) = delete;
  StalledReader& operator=(const StalledReader&) = delete;
  ~StalledReader() { close(readEnd_); }

  // Waits until the program waits for the reader: one of its threads waits
  // in a write to standard output, or it has written and every thread
  // sleeps (as while it waits for room for a long line).
  void WaitForTheStall() const {
    namespace fs = std::filesystem;
    const fs::path tasks = fs::path("/proc") / std::to_string(pid_) / "task";
    while (true) {
      std::error_code gone;
      bool allAsleep = true;
      for (const auto& task : fs::directory_iterator(tasks, gone)) {
        std::ifstream syscall(task.path() / "syscall");
        long number = -1;
        std::string file;
        syscall >> number >> file;
        if (number == SYS_write && file == "0x1") return;
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the name, which is in parentheses.
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos || line.compare(nameEnd, 3, ") S") != 0) allAsleep = false;
      }
      int unread = 0;
      if (gone || (allAsleep && ioctl(readEnd_, FIONREAD, &unread) == 0 && unread > 0)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Sends the signal, waits for the program's end, then reads what it
  // wrote; exit code -1 when a signal ended it.
  int EndBy(int signal, std::string& out) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    char buffer[65536];
    for (ssize_t count; (count = read(readEnd_, buffer, sizeof buffer)) > 0;) out.append(buffer, count);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  int readEnd_ = -1;
};

// A signal while the reader stalls, the pipe full or a long report waiting
// for room: the output ends at a whole line, each line a JSON object, on
// one job (whose write the signal interrupts) and on several (whose writing
// worker leaves the signal to the reading thread, so that the end may come
// by the second's alarm while it waits in its write). Short reports go in
// one atomic write; 2^79's, of 6387 bytes, do not.
TEST(QuorbelInterrupt, ASignalLeavesWholeLinesWhateverTheReaderDoes) {
  QTemporaryFile input;
  ASSERT_TRUE(input.open());
  const std::string longReport = "604462909807314587353088\n";
  std::string numbers;
  for (int k = 1; k <= 20000; ++k) numbers += k % 2 == 0 ? longReport : std::to_string(k) + '\n';
  input.write(QByteArray::fromStdString(numbers));
  input.flush();
  QTemporaryFile err;
  ASSERT_TRUE(err.open());
  const struct {
    int signal;
    int exitCode;
    const char* message;
  } cases[] = {
      {SIGINT, 130, "quorbel: interrupted\n"},
      {SIGTERM, 143, "quorbel: terminated\n"},
      {SIGHUP, 129, "quorbel: terminated\n"},
  };
  for (const auto& c : cases) {
    for (const char* jobs : {"1", "4"}) {
      StalledReader program({"--report", "--json", "-j", jobs}, input.fileName().toStdString(),
                            err.fileName().toStdString());
      program.WaitForTheStall();
      std::string out;
      EXPECT_EQ(program.EndBy(c.signal, out), c.exitCode) << c.signal << " " << jobs;
      EXPECT_EQ(err.readAll().toStdString(), c.message) << c.signal << " " << jobs;
      err.seek(0);
      ASSERT_FALSE(out.empty());
      EXPECT_TRUE(out.ends_with('\n')) << c.signal << " " << jobs << ": " << out.substr(out.size() - 80);
      std::istringstream lines(out);
      for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(line)).isObject()) << line;
      }
    }
  }
}

}  // namespace
}  // namespace quorbel::testing
