// The factor test by keyboard: the factor box's context menu offers the
// factor at the caret, under the pointer or selected, and testing it does
// what a double-click on it does.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "engine/number_reading.h"
#include "window/factor_menu.h"
#include "window/form1.h"
#include "window/shown_phrases.h"

namespace quorbel {

void Form1::OpenFactorMenu(const QContextMenuEvent& event) {
  const QString line = txFactors->text();
  const TextSpan span = FactorInMenu(*txFactors, event);
  const QString factor = span.start < 0 ? QString() : line.mid(span.start, span.end - span.start);
  const bool testable = !factor.isEmpty() && ReadWholeNumber(factor.toStdString()).has_value();

  QMenu* menu = txFactors->createStandardContextMenu();
  // Deleted once hidden, which it is before any of its actions runs.
  connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  auto* test = new QAction(
      testable ? QString::fromUtf8(shown::kFactorTestOf).arg(factor.trimmed()) : QString::fromUtf8(shown::kFactorTest),
      menu);
  test->setEnabled(testable);
  QAction* first = menu->actions().value(0);
  menu->insertAction(first, test);
  menu->insertSeparator(first);
  // The test runs from the event loop, as a double-click's does, not inside
  // the menu, which is deleted once it is hidden.
  connect(test, &QAction::triggered, this, [this, line, span] {
    QMetaObject::invokeMethod(
        this, [this, line, span] { TestFactorFromMenu(line, span); }, Qt::QueuedConnection);
  });
  if (testable && event.reason() != QContextMenuEvent::Mouse) {
    menu->setActiveAction(test);  // read first, and taken by Enter
  }
  menu->popup(event.globalPos());
}

void Form1::TestFactorFromMenu(const QString& line, TextSpan span) {
  // A run that went on meanwhile may have written a new factor line.
  if (txFactors->text() != line) {
    return;
  }
  txFactors->setSelection(span.start, span.end - span.start);
  FactorTest();
}

}  // namespace quorbel
