#include "window/key_routing.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace quorbel {

KeyRouting::KeyRouting(WindowState& state, Controls controls, Actions actions)
    : state_(state), controls_(controls), actions_(std::move(actions)) {}

bool KeyRouting::Press(QObject* watched, QKeyEvent& key) {
  actions_.keyPressed();
  KeyDown(key.key());
  if (QApplication::focusWidget() == controls_.report) {
    ScrollReportAcross(key.key());
  }
  // An Alt combination is an access key or nothing, never text.
  if (key.modifiers().testFlag(Qt::AltModifier) && !key.text().isEmpty() &&
      qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr) {
    return true;
  }
  if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier) {
    return OpenContextMenuByKey();
  }
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) {
    return ArrowOnMode(watched, key);
  }
  // Enter clicks the focused button, else the default button Command1.
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (focused != nullptr && focused->window() == controls_.window) {
    focused->click();
    return true;
  }
  if (controls_.defaultButton->isEnabled()) {
    controls_.defaultButton->click();
    return true;
  }
  return false;
}

void KeyRouting::Release(const QKeyEvent& key) {
  if (!key.isAutoRepeat()) {  // a held key repeats presses only
    KeyUp();
  }
}

void KeyRouting::KeyDown(int key) {
  if (key == Qt::Key_Escape) {
    state_.bCancel = true;
  }
  if (key == Qt::Key_Shift) {
    state_.bShift = true;
  }
  if (key == Qt::Key_Control) {
    state_.bCtrl = true;
  }
  if (key == Qt::Key_Right && state_.bCtrl) {
    actions_.openSettings();
  }
  if (key == Qt::Key_Left && state_.bCtrl) {
    actions_.closeSettings();
  }
}

void KeyRouting::KeyUp() { state_.bCtrl = false; }

// The toolkit makes an arrow on an option button click the next button and
// then focus that button, taking the focus back from txCenter where the
// click's handler put it. An arrow choice is a click: the handler's focus
// move is made again after the button's own handling.
bool KeyRouting::ArrowOnMode(QObject* watched, QKeyEvent& key) {
  if ((watched != controls_.squareRootMode && watched != controls_.percentMode) ||
      (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down && key.key() != Qt::Key_Left &&
       key.key() != Qt::Key_Right)) {
    return false;
  }
  const bool squareBefore = controls_.squareRootMode->isChecked();
  watched->event(&key);
  if (controls_.squareRootMode->isChecked() != squareBefore) {
    actions_.modeChosen();
  }
  return true;
}

// Shift+F10 opens the focused control's context menu, as the Menu key does:
// at the caret, or at the current item of the report.
bool KeyRouting::OpenContextMenuByKey() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || focused->window() != controls_.window) {
    return false;
  }
  const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QPoint at = caret.isValid() ? caret.center() : focused->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at), Qt::ShiftModifier);
  QCoreApplication::sendEvent(focused, &menu);
  return true;
}

// A long line of the report runs past the list's edge: Left and Right
// scroll the list across, as far as its scroll range goes.
void KeyRouting::ScrollReportAcross(int key) {
  if (key == Qt::Key_Left) {
    controls_.report->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (key == Qt::Key_Right) {
    controls_.report->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
}

}  // namespace quorbel
