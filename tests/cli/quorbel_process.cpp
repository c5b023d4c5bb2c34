/*
 * Starts the built program as a child process and collects what it prints. RunQuorbel builds on
 * StartQuorbel: it hands over the whole input, closes it and waits for the end. A caller that has
 * to act while the program runs can use StartQuorbel with its own QProcess and then WaitForOutput,
 * which gathers the output read so far in the caller's string.
 */
#include "quorbel_process.h"

#include <QProcessEnvironment>

namespace quorbel::testing {

void StartQuorbel(QProcess& process, const QStringList& arguments, const QString& preload) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  if (!preload.isEmpty()) {
    environment.insert("LD_PRELOAD", preload);
    // A sanitized build's runtime would insist on coming first.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  }
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORBEL_BINARY), arguments);
  process.waitForStarted();
}

ProcessOutcome RunQuorbel(const QStringList& arguments, const std::string& input, const QString& preload) {
  QProcess process;
  StartQuorbel(process, arguments, preload);
  process.write(input.data(), static_cast<qint64>(input.size()));
  // Closing marks the end of input; a program reading standard input would otherwise wait for
  // more.
  process.closeWriteChannel();
  process.waitForFinished(20000);
  // A crash is reported as -1, since an exit code means nothing then.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

bool WaitForOutput(QProcess& process, std::string& out, const std::string& text) {
  // Up to 100 waits of at most 100 ms each. Output is appended to out, so a text split over two
  // reads is still found, and one already in out returns without waiting.
  for (int wait = 0; wait < 100 && out.find(text) == std::string::npos; ++wait) {
    process.waitForReadyRead(100);
    out += process.readAllStandardOutput().toStdString();
  }
  return out.find(text) != std::string::npos;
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
