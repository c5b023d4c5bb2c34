/*
 * Recognises the focus-out that a popup causes in its window, and announces the control that has
 * the focus again once the popup has closed.
 */
#include "window/popup_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QWindow>

namespace quorbel {

bool FocusLeavesForPopup(const QWidget& window, const QObject& watched, const QEvent& event) {
  const QWidget* popup = QApplication::activePopupWidget();
  return event.type() == QEvent::FocusOut && &watched == window.windowHandle() && popup != nullptr &&
         popup->window() != &window && QApplication::activeWindow() == &window;
}

void TellFocusBackFromPopup(const QWidget& window, QObject& watched, const QFocusEvent& event) {
  auto* control = qobject_cast<QWidget*>(&watched);
  // Other focus reasons are left alone, and a control that has already lost the focus again is not
  // announced.
  if (event.reason() != Qt::PopupFocusReason || control == nullptr || control->window() != &window ||
      !control->hasFocus() || !QAccessible::isActive()) {
    return;
  }
  QAccessibleEvent focus(control, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace quorbel
