#include "app/window_main.h"

#include <QApplication>
#include <QIcon>

#include "window/form1.h"

extern "C" int quorbel_run_window(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quorbel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorbel-16.png")));
  quorbel::Form1 window;
  window.show();
  return QApplication::exec();
}
