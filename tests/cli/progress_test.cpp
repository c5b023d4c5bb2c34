// The progress line of the built program: on a terminal's standard error
// unless told otherwise, never into a pipe unless told so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "quorbel_process.h"

extern char** environ;

namespace quorbel::testing {
namespace {

// The program with standard error on a pseudo-terminal, standard output on
// a pipe and standard input closed on /dev/null, or typed on the terminal.
class TerminalRun {
 public:
  // columns: the terminal's width, when not 0.
  explicit TerminalRun(const std::vector<std::string>& arguments, bool typed = false, unsigned short columns = 0) {
    terminal_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal_ < 0 || grantpt(terminal_) != 0 || unlockpt(terminal_) != 0) return;
    if (columns > 0) {
      const winsize size{24, columns, 0, 0};
      if (ioctl(terminal_, TIOCSWINSZ, &size) != 0) return;
    }
    int ends[2];
    if (pipe(ends) != 0) return;
    out_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, typed ? ptsname(terminal_) : "/dev/null",
                                     typed ? O_RDWR | O_NOCTTY : O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ptsname(terminal_), O_RDWR | O_NOCTTY, 0);
    std::vector<char*> argv = {const_cast<char*>(QUORBEL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&child_, QUORBEL_BINARY, &actions, nullptr, argv.data(), environ) != 0) child_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
  }
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;
  ~TerminalRun() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (terminal_ >= 0) close(terminal_);
    if (out_ >= 0) close(out_);
  }

  // Reads the terminal and standard output until the terminal shows text;
  // false when nothing more comes. No deadline: ctest's timeout ends a wait
  // for what never comes.
  bool WaitForTerminal(const std::string& text) { return WaitFor(shown, text); }
  // Reads until what the terminal shows passes the test.
  bool WaitForTerminal(const std::function<bool(const std::string&)>& passes) {
    while (!passes(shown)) {
      if (!Read(-1)) return false;
    }
    return true;
  }
  // Waits until the program reads the terminal key by key, as its line
  // editing does: keys typed before that are the terminal's own line, where
  // Backspace already erases and arrows are plain text.
  void WaitForLineEditing() const {
    termios mode{};
    while (tcgetattr(terminal_, &mode) == 0 && (mode.c_lflag & ICANON) != 0) sched_yield();
  }
  // Whether the terminal has its own line discipline and echo, as before
  // the program read a key.
  bool KeepsItsOwnLines() const {
    termios mode{};
    return tcgetattr(terminal_, &mode) == 0 && (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
  }
  // Types the text on the terminal, as someone at its keyboard.
  void Type(const std::string& text) { ASSERT_EQ(write(terminal_, text.data(), text.size()), ssize_t(text.size())); }
  bool WaitForOutput(const std::string& text) { return WaitFor(out, text); }
  // Reads until standard output holds text `times` times.
  bool WaitForOutput(const std::string& text, int times) {
    const auto count = [&] {
      int found = 0;
      for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++found;
      return found;
    };
    while (count() < times) {
      if (!Read(-1)) return false;
    }
    return true;
  }
  // SIGINT, then everything up to the end; the exit status.
  int Interrupt() {
    ::kill(child_, SIGINT);
    return Finish();
  }
  // The signals, sent while the program is stopped so that it takes no
  // step between them; then everything up to the end; the exit status.
  int SignalAtOnce(std::initializer_list<int> sent) {
    ::kill(child_, SIGSTOP);
    waitpid(child_, nullptr, WUNTRACED);
    for (const int signal : sent) ::kill(child_, signal);
    ::kill(child_, SIGCONT);
    return Finish();
  }
  // Everything up to the end, which the program comes to by itself; the
  // exit status.
  int Finish() {
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    while (Read(0)) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string shown;  // on the terminal
  std::string out;

 private:
  bool WaitFor(const std::string& read, const std::string& text) {
    while (read.find(text) == std::string::npos) {
      if (!Read(-1)) return false;
    }
    return true;
  }

  bool Read(int timeout) {
    pollfd files[2] = {{terminal_, POLLIN, 0}, {out_, POLLIN, 0}};
    if (poll(files, 2, timeout) <= 0) return false;
    bool any = false;
    char chunk[4096];
    for (int k = 0; k < 2; ++k) {
      if ((files[k].revents & POLLIN) == 0) continue;
      const ssize_t count = read(files[k].fd, chunk, sizeof chunk);
      if (count <= 0) continue;
      (k == 0 ? shown : out).append(chunk, static_cast<std::size_t>(count));
      any = true;
    }
    return any;
  }

  int terminal_ = -1;
  int out_ = -1;
  pid_t child_ = -1;
};

// Two small numbers and one that the walk never finishes in a test.
const std::vector<std::string> kBatch = {"--report", "--walk", "91", "97", kLongSemiprime};

TEST(QuorbelProgress, ATerminalSeesTheBatchAndTheSearchCountedAndThenTheLineErased) {
  TerminalRun run(kBatch);
  ASSERT_TRUE(run.WaitForTerminal("2 of 3 numbers, "));
  ASSERT_TRUE(run.WaitForTerminal(" perfect square sums, "));
  EXPECT_EQ(run.shown.front(), '\r');
  EXPECT_EQ(run.Interrupt(), 130);
  // The terminal turns each line end into CR LF.
  EXPECT_TRUE(run.shown.ends_with("\x1b[K\r\x1b[Kquorbel: interrupted\r\n")) << run.shown;
  EXPECT_NE(run.out.find("==> 97 <==\nPrime: 1 * 97\n"), std::string::npos);
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(QuorbelProgress, NoProgressKeepsTheTerminalClear) {
  std::vector<std::string> arguments = kBatch;
  arguments.insert(arguments.begin() + 1, "--no-progress");
  TerminalRun run(arguments);
  ASSERT_TRUE(run.WaitForOutput("Prime: 1 * 97\n"));
  EXPECT_EQ(run.Interrupt(), 130);
  EXPECT_EQ(run.shown, "quorbel: interrupted\r\n");
}

TEST(QuorbelProgress, APipeGetsItOnlyWhenAskedFor) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    QStringList arguments;
    for (const std::string& argument : kBatch) arguments << QString::fromStdString(argument);
    if (asked) arguments.insert(1, "--progress");
    QProcess process;
    StartQuorbel(process, arguments);
    std::string out;
    ASSERT_TRUE(WaitForOutput(process, out, "Prime: 1 * 97\n"));
    std::string err;
    if (asked) {
      EXPECT_TRUE(WaitForOutput(process, err, "perfect square sums", QProcess::StandardError));
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(-1));
    err += process.readAllStandardError().toStdString();
    if (asked) {
      EXPECT_TRUE(err.ends_with("\r\x1b[Kquorbel: interrupted\n")) << err;
    } else {
      EXPECT_EQ(err, "quorbel: interrupted\n");
    }
  }
}

// Someone typing numbers sees each report as soon as its line is typed, not
// once the next line comes, under its heading as from any standard input.
TEST(QuorbelTypedNumbers, EachIsAnsweredAsItIsTyped) {
  TerminalRun run({"--report", "--no-progress"}, true);
  run.Type("91\n");
  ASSERT_TRUE(run.WaitForOutput("Factors: 13 * 7\nCandidates: 3\n"));
  EXPECT_EQ(run.out.find("==> 91 <==\n"), 0U) << run.out;
  run.Type("97\n");
  ASSERT_TRUE(run.WaitForOutput("Prime: 1 * 97\n"));
  // Ctrl+C in the middle of a line leaves the terminal as it found it.
  run.WaitForLineEditing();
  run.Type("12");
  EXPECT_EQ(run.Interrupt(), 130);
  EXPECT_TRUE(run.KeepsItsOwnLines());
}

// A second signal ends the run at once, before the program puts the terminal
// back by its own way out; the terminal is as it was found all the same. Two
// signals of one kind would arrive as one, hence Ctrl+C and SIGTERM.
TEST(QuorbelTypedNumbers, ASecondSignalInTheMiddleOfALineLeavesTheTerminalAsFound) {
  TerminalRun run({"--report", "--no-progress"}, true);
  run.WaitForLineEditing();
  run.Type("12");
  const int status = run.SignalAtOnce({SIGINT, SIGTERM});
  EXPECT_TRUE(status == 130 || status == 143) << status;
  EXPECT_TRUE(run.KeepsItsOwnLines());
}

// Each draw's text, between its return to the line's start and its erase
// to the line's end.
std::vector<std::string> Draws(const std::string& shown) {
  std::vector<std::string> draws;
  for (std::size_t start = shown.find('\r'); start != std::string::npos; start = shown.find('\r', start + 1)) {
    const std::size_t end = shown.find("\x1b[K", start);
    if (end == std::string::npos) break;
    const std::string draw = shown.substr(start + 1, end - start - 1);
    if (!draw.empty() && draw.find_first_of("\r\x1b") == std::string::npos) draws.push_back(draw);
  }
  return draws;
}

TEST(QuorbelProgress, IsCutToANarrowTerminalSoThatItNeverWraps) {
  TerminalRun run(kBatch, false, 30);
  // The line grows with the count until it reaches the width, or passes it.
  ASSERT_TRUE(run.WaitForTerminal([](const std::string& shown) {
    const std::vector<std::string> draws = Draws(shown);
    return !draws.empty() && draws.back().size() >= 29;
  }));
  EXPECT_EQ(run.Interrupt(), 130);
  for (const std::string& draw : Draws(run.shown)) EXPECT_LE(draw.size(), 29U) << draw;
}

// 2.5e28's search never ends by its steps, and its count passes 2^64
// within a few draws: each draw shows it whole, and it only grows.
TEST(QuorbelProgress, CountsPastTwoToTheSixtyFourWithoutWrapping) {
  TerminalRun run({"--report", "2.5e28"});
  // The count that starts the draw.
  const auto count = [](const std::string& draw) {
    const std::size_t digits = draw.find_first_not_of("0123456789");
    EXPECT_EQ(draw.compare(digits, 21, " perfect square sums,"), 0) << draw;
    return draw.substr(0, digits);
  };
  ASSERT_TRUE(run.WaitForTerminal([&](const std::string& shown) {
    const std::vector<std::string> draws = Draws(shown);
    return !draws.empty() && count(draws.back()).size() > 20;
  }));
  EXPECT_EQ(run.Interrupt(), 130);
  std::string last;
  for (const std::string& draw : Draws(run.shown)) {
    const std::string shownCount = count(draw);
    // Digits of no leading zero compare as numbers by length, then as text.
    EXPECT_TRUE(std::make_pair(shownCount.size(), shownCount) >= std::make_pair(last.size(), last))
        << last << " then " << shownCount;
    last = shownCount;
  }
}

// Left and Right move in the line typed, Up brings back the line before.
TEST(QuorbelTypedNumbers, AreEditedAndRecalledAsTyped) {
  TerminalRun run({"--report", "--no-progress"}, true);
  run.WaitForLineEditing();
  run.Type("1\x1b[D9\n");  // 1, Left, 9: "91"
  ASSERT_TRUE(run.WaitForOutput("Factors: 13 * 7\n"));
  run.WaitForLineEditing();
  run.Type("\x1b[A\x1b[D\x7f\x1b[C5\n");  // 91 again, its 9 deleted, 5 after the 1: "15"
  ASSERT_TRUE(run.WaitForOutput("Factors: 3 * 5\n"));
  run.WaitForLineEditing();
  run.Type("\x1b[A\x1b[A\n");  // two lines back: 91
  ASSERT_TRUE(run.WaitForOutput("==> 91 <==\n", 2));
  run.WaitForLineEditing();
  run.Type("97\n");
  ASSERT_TRUE(run.WaitForOutput("Prime: 1 * 97\n"));
  run.WaitForLineEditing();
  run.Type("\x04");  // Ctrl+D on an empty line: the end of input
  EXPECT_EQ(run.Finish(), 0);
  EXPECT_TRUE(run.KeepsItsOwnLines());
  EXPECT_EQ(run.out.find("==> 91 <=="), 0U) << run.out;
  const std::size_t fifteen = run.out.find("==> 15 <==");
  ASSERT_NE(fifteen, std::string::npos) << run.out;
  EXPECT_LT(run.out.find("==> 91 <==", fifteen), run.out.find("==> 97 <==")) << run.out;
  EXPECT_EQ(run.shown.find("not a whole number"), std::string::npos) << run.shown;
}

// The dynamic loader names each library it loads on standard error.
TEST(QuorbelTypedNumbers, LoadLineEditingOnlyForATerminal) {
  ASSERT_EQ(setenv("LD_DEBUG", "files", 1), 0);
  QProcess piped;
  StartQuorbel(piped, {"--report", "--no-progress"});
  piped.write("91\n");
  piped.closeWriteChannel();
  ASSERT_TRUE(piped.waitForFinished(-1));
  const std::string loaded = piped.readAllStandardError().toStdString();
  TerminalRun typed({"--report", "--no-progress"}, true);
  ASSERT_EQ(unsetenv("LD_DEBUG"), 0);
  ASSERT_TRUE(typed.WaitForTerminal("libreadline.so.8"));
  typed.WaitForLineEditing();  // the program's signal handlers are in place
  EXPECT_EQ(typed.Interrupt(), 130);
  EXPECT_NE(loaded.find("file=libc.so"), std::string::npos) << loaded;
  EXPECT_EQ(loaded.find("libreadline"), std::string::npos) << loaded;
}

TEST(QuorbelProgress, ForcedOnAndOffTogetherIsAUsageError) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--progress", "--no-progress", "91"});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_NE(outcome.err.find("--progress and --no-progress"), std::string::npos);
}

}  // namespace
}  // namespace quorbel::testing
