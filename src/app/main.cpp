#include <QApplication>
#include <QIcon>

#include "cli/command_line.h"
#include "cli/window_arguments.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  // Decided before any QApplication exists, so the command line needs no display.
  if (!quorbel::OnlyWindowArguments(argc, argv)) return quorbel::RunCommandLine(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quorbel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorbel-16.png")));
  quorbel::Form1 window;
  window.show();
  return QApplication::exec();
}
