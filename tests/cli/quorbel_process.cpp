#include "quorbel_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quorbel::testing {

namespace {

void StartProgram(QProcess& process, const QString& program, const QStringList& arguments, const QString& preload) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  if (!preload.isEmpty()) {
    environment.insert("LD_PRELOAD", preload);
    // A sanitized build's runtime would insist on coming first.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  }
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // Why the program could not start, where a wait for its output or its end
  // would only say that none came.
  if (!process.waitForStarted(-1)) {
    ADD_FAILURE() << program.toStdString() << ": " << process.errorString().toStdString();
  }
}

ProcessOutcome RunToEnd(QProcess& process, const std::string& input) {
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  // A run that ended by a signal has no exit code. No deadline: ctest's
  // timeout ends a run that never ends.
  process.waitForFinished(-1);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace

void StartQuorbel(QProcess& process, const QStringList& arguments, const QString& preload) {
  StartProgram(process, QStringLiteral(QUORBEL_BINARY), arguments, preload);
}

ProcessOutcome RunQuorbel(const QStringList& arguments, const std::string& input, const QString& preload) {
  QProcess process;
  StartQuorbel(process, arguments, preload);
  return RunToEnd(process, input);
}

ProcessOutcome RunProgram(const QString& program, const QStringList& arguments, const std::string& input) {
  QProcess process;
  StartProgram(process, program, arguments, {});
  return RunToEnd(process, input);
}

namespace {

// The program run by a shell that first sets the limit (ulimit's option and
// value), with the shell itself run by `launcher` (a program and its first
// arguments) when one is given.
ProcessOutcome RunQuorbelUnderLimit(const QStringList& launcher, const QString& option, long value,
                                    const QStringList& arguments, const std::string& input) {
  QStringList command = launcher;
  command << "bash"
          << "-c"
          << "ulimit " + option + " \"$0\" && exec \"$@\"" << QString::number(value) << QStringLiteral(QUORBEL_BINARY);
  const QString program = command.takeFirst();
  return RunProgram(program, command + arguments, input);
}

}  // namespace

ProcessOutcome RunQuorbelWithin(long kilobytes, const QStringList& arguments, const std::string& input) {
  return RunQuorbelUnderLimit({}, "-v", kilobytes, arguments, input);
}

ProcessOutcome RunQuorbelWithThreads(long threads, const QStringList& arguments, const std::string& input) {
  // The limit counts every thread of the user, and binds no root: as root
  // the program runs as a user of its own, who has no other.
  QStringList launcher =
      geteuid() == 0 ? QStringList{"setpriv", "--reuid=47123", "--regid=47123", "--clear-groups"} : QStringList{};
  // A sanitized build's leak check needs a thread of its own at the end.
  launcher << "env"
           << "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0";
  return RunQuorbelUnderLimit(launcher, "-u", threads, arguments, input);
}

bool WaitForOutput(QProcess& process, std::string& out, const std::string& text, QProcess::ProcessChannel channel) {
  process.setReadChannel(channel);
  while (out.find(text) == std::string::npos) {
    const bool more = process.waitForReadyRead(-1);
    out += process.readAll().toStdString();
    if (!more && process.state() == QProcess::NotRunning) break;
  }
  process.setReadChannel(QProcess::StandardOutput);
  return out.find(text) != std::string::npos;
}

void WaitForRunningThreads(const QProcess& process, int count) {
  namespace fs = std::filesystem;
  const fs::path tasks = fs::path("/proc") / std::to_string(process.processId()) / "task";
  while (true) {
    int running = 0;
    std::error_code gone;
    for (const auto& task : fs::directory_iterator(tasks, gone)) {
      std::ifstream stat(task.path() / "stat");
      std::string line;
      std::getline(stat, line);
      // The state follows the name, which is in parentheses.
      const std::size_t nameEnd = line.rfind(')');
      if (nameEnd != std::string::npos && line.compare(nameEnd, 3, ") R") == 0) ++running;
    }
    if (running >= count || gone) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::string WithoutSeconds(std::string json) {
  // No std::regex: GCC 12 with the sanitizers warns falsely inside it (GCC
  // bug 105562).
  const std::string key = ",\"seconds\":";
  // The brace stays, so {"a":1,"seconds":0.5} becomes {"a":1}, and the search goes on from the
  // place of the cut.
  for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at)) {
    const std::size_t end = json.find('}', at);
    if (end == std::string::npos) break;
    json.erase(at, end - at);
  }
  return json;
}

}  // namespace quorbel::testing
