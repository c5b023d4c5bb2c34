#pragma once

#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

namespace quorbel::testing {

// Two 14-digit primes: walked candidate by candidate this never finishes in a test.
inline constexpr const char* kLongSemiprime = "100000000000880000000001887";
// 3 times 2^82 + 9, the least prime above 2^82: the program's own stages
// take out the 3 and leave the proof of a prime that large to the factoring
// library.
inline constexpr const char* kLibraryProvenProduct = "14507109835375550096474139";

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
// when a signal ended it or it did not end within 20 s.
ProcessOutcome RunQuorbel(const QStringList& arguments, const std::string& input = {}, const QString& preload = {});

// RunQuorbel with the address space limited to kilobytes (ulimit -v), as a
// machine short of memory has it. Not in a sanitized build, whose shadow
// memory needs far more.
ProcessOutcome RunQuorbelWithin(long kilobytes, const QStringList& arguments, const std::string& input = {});

// Reads standard output until it holds text (or a few seconds pass).
bool WaitForOutput(QProcess& process, std::string& out, const std::string& text);

// JSON output with every ,"seconds":... member up to its closing brace taken
// out, the one part of a report that differs from run to run.
std::string WithoutSeconds(std::string json);

}  // namespace quorbel::testing
