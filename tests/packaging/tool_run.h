#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace quorbel::testing {

// What a tool the packaging tests run printed, standard error included.
struct ToolRun {
  int exitCode;  // -1 when it crashed
  std::string output;
};

inline ToolRun RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  process.waitForFinished(-1);  // ctest's own timeout guards against a hang
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

}  // namespace quorbel::testing
