// Opens the settings panel, factors 91 in the real window and saves a
// picture of the window to the path given.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <cstdio>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  quorbel::Form1 window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    return 1;
  }
  auto* number = window.findChild<QLineEdit*>(QStringLiteral("txN"));
  QTest::keyPress(number, Qt::Key_Control);
  QTest::keyClick(number, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyRelease(number, Qt::Key_Control);
  number->setText(QStringLiteral("91"));
  window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
