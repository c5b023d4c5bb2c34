#pragma once

#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

namespace quorbel::testing {

// Two 14-digit primes: walked candidate by candidate this never finishes in a test.
inline constexpr const char* kLongSemiprime = "100000000000880000000001887";
// 3 times the prime 2 * 536871131^3 + 1: the program's own stages take out
// the 3, and leave the proof of the prime to the factoring library, as they
// cannot split the cube in its n - 1.
inline constexpr const char* kLibraryProvenProduct = "928456165668641475869646549";

struct ProcessOutcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The built program, with no display in its environment: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM removed; with a library preloaded
// into it when one is named.
void StartQuorbel(QProcess& process, const QStringList& arguments, const QString& preload = {});

// Runs the program to its end with input on standard input; exit code -1
// when a signal ended it.
ProcessOutcome RunQuorbel(const QStringList& arguments, const std::string& input = {}, const QString& preload = {});

// Runs another program, found on PATH, to its end in the same environment.
ProcessOutcome RunProgram(const QString& program, const QStringList& arguments, const std::string& input = {});

// Reads the channel until what was read holds text; false when the process
// ended without writing it. No deadline: however slowly a loaded machine
// runs the program, a run that never writes it fails by the test's timeout.
bool WaitForOutput(QProcess& process, std::string& out, const std::string& text,
                   QProcess::ProcessChannel channel = QProcess::StandardOutput);

// Waits until at least `count` of the process's threads are running (or
// ready to run) at once, as its workers are while they walk a search.
void WaitForRunningThreads(const QProcess& process, int count);

// RunQuorbel with the address space limited to kilobytes (ulimit -v), as a
// machine short of memory has it. Not in a sanitized build, whose shadow
// memory needs far more.
ProcessOutcome RunQuorbelWithin(long kilobytes, const QStringList& arguments, const std::string& input = {});

// RunQuorbel with the user's threads limited (ulimit -u), as a user who has
// used up nearly all of them has it; the program itself counts for one
// when it runs as a user of its own (under root). A sanitized build's leak
// check, which needs a thread of its own, is off.
ProcessOutcome RunQuorbelWithThreads(long threads, const QStringList& arguments, const std::string& input = {});

// JSON output with every ,"seconds":... member up to its closing brace taken
// out, the one part of a report that differs from run to run.
std::string WithoutSeconds(std::string json);

}  // namespace quorbel::testing
