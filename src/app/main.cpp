#include <QApplication>
#include <QIcon>
#include <optional>

#include "app/window_start.h"
#include "cli/command_line.h"
#include "cli/window_arguments.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  // Decided before any QApplication exists, so the command line needs no display.
  if (!quorbel::OnlyWindowArguments(argc, argv)) return quorbel::RunCommandLine(argc, argv);
  std::optional<quorbel::WindowStartGuard> starting(std::in_place);
  QApplication app(argc, argv);
  starting.reset();
  QApplication::setApplicationName(QStringLiteral("quorbel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorbel-16.png")));
  quorbel::Form1 window;
  window.show();
  return QApplication::exec();
}
