#include "app/window_start.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>

namespace quorbel {
namespace {

QtMessageHandler earlierHandler = nullptr;

// The platform plugins' messages so far, one a line.
QString& PlatformMessages() {
  static QString messages;
  return messages;
}

// Qt's plugin loader says this of a platform plugin that exists but would
// not start, which is how a missing or unanswering display shows.
constexpr char kFoundButNotStarted[] = "even though it was found";

void WriteAndExit(const QByteArray& text) {
  for (qsizetype done = 0; done < text.size();) {
    const ssize_t written = write(STDERR_FILENO, text.constData() + done, static_cast<size_t>(text.size() - done));
    if (written <= 0) break;
    done += written;
  }
  _exit(1);
}

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    if (PlatformMessages().contains(QLatin1String(kFoundButNotStarted))) {
      WriteAndExit("quorbel: cannot open a window: no display (use --report for the command line)\n");
    }
    WriteAndExit(("quorbel: cannot open a window: " + PlatformMessages() + message.trimmed() + '\n').toUtf8());
  }
  if (context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0) {
    PlatformMessages() += message + '\n';
    return;
  }
  if (earlierHandler != nullptr) {
    earlierHandler(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

}  // namespace

WindowStartGuard::WindowStartGuard() { earlierHandler = qInstallMessageHandler(StartMessage); }

WindowStartGuard::~WindowStartGuard() {
  qInstallMessageHandler(earlierHandler);
  PlatformMessages().clear();
}

}  // namespace quorbel
