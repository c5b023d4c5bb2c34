#include "app/window_main.h"

#include <QApplication>
#include <QIcon>
#include <optional>

#include "app/window_start.h"
#include "window/form1.h"

extern "C" int quorbel_run_window(int argc, char* argv[], const char* number) {
  std::optional<quorbel::WindowStartGuard> starting(std::in_place);
  QApplication app(argc, argv);
  starting.reset();
  QApplication::setApplicationName(QStringLiteral("quorbel"));
  // The Wayland app id, so that docks match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorbel.Quorbel"));
  // Scalable, with the drawn 16, 32 and 48 pixel images used at their sizes.
  QIcon icon(QStringLiteral(":/icons/quorbel.svg"));
  for (const char* size : {"16", "32", "48"}) {
    icon.addFile(QStringLiteral(":/icons/quorbel-%1.png").arg(QLatin1String(size)));
  }
  QApplication::setWindowIcon(icon);
  quorbel::Form1 window;
  if (number != nullptr) window.FactorAtStart(QString::fromLocal8Bit(number));
  window.show();
  return QApplication::exec();
}
