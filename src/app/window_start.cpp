/*
 * Puts a message handler of its own in front of Qt's for as long as a WindowStartGuard lives. The
 * constructor keeps the replaced handler in earlierHandler, StartMessage forwards ordinary
 * messages to it, and the destructor puts it back. That one variable serves the whole process, so
 * guards must not overlap.
 */
#include "app/window_start.h"

#include <unistd.h>

#include <QtGlobal>
#include <cstring>
#include <string_view>

namespace quorbel {
namespace {

QtMessageHandler earlierHandler = nullptr;

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    constexpr std::string_view kNoWindow =
        "quorbel: cannot open a window: no display (use --report for the command line)\n";
    const ssize_t written = write(STDERR_FILENO, kNoWindow.data(), kNoWindow.size());
    (void)written;
    // Returning from a fatal message would let Qt abort; _exit also skips destructors and exit
    // handlers.
    _exit(1);
  }
  if (context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0) return;
  if (earlierHandler != nullptr) {
    earlierHandler(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

}  // namespace

WindowStartGuard::WindowStartGuard() { earlierHandler = qInstallMessageHandler(StartMessage); }

WindowStartGuard::~WindowStartGuard() { qInstallMessageHandler(earlierHandler); }

}  // namespace quorbel
