#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "window/form1.h"
#include "window/on_screen.h"
#include "window/speech.h"
#include "window/twips.h"
#include "window/word_under_pointer.h"

namespace quorbel {

// The window previews every key, and a few events of its own and of its text
// boxes. A key that the focused control ignores travels on to its parents and
// passes here again: every action on a key can be repeated without harm, and
// Enter, the one that cannot, is consumed.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || widget->window() != this) {
        return false;
      }
      auto& key = static_cast<QKeyEvent&>(*event);
      if (event->type() == QEvent::KeyPress) {
        return PreviewKeyPress(key) || ArrowOnOption(watched, key);
      }
      if (!key.isAutoRepeat()) {  // a held key repeats presses only
        KeyUp();
      }
      return false;
    }
    case QEvent::FocusIn: return FocusArrives(watched, static_cast<QFocusEvent&>(*event));
    case QEvent::FocusOut:
      if (watched == List1) {
        LeaveReportRow();
      }
      return FocusLeaves(watched, static_cast<QFocusEvent&>(*event));
    case QEvent::WindowActivate:
      // The window manager may tell the frame's size only once the window is
      // up; the outer width is kept by sizing the client anew.
      if (watched == this) {
        SetOuterWidth(outerWidthTwips_);
      }
      return false;
    case QEvent::ContextMenu:
      if (watched != txFactors) {
        return false;
      }
      OpenFactorMenu(static_cast<QContextMenuEvent&>(*event));
      return true;
    case QEvent::MouseButtonDblClick:
      // After the box's own handling, the word under the pointer is selected.
      if (watched != txFactors) {
        return false;
      }
      watched->event(event);
      SelectWordUnderPointer(*txFactors, static_cast<QMouseEvent*>(event)->position().toPoint());
      FactorTest();
      return true;
    default: return false;
  }
}

bool Form1::PreviewKeyPress(QKeyEvent& key) {
  speech_->Notes().End();  // the user is under way
  KeyDown(key.key());
  if (QApplication::focusWidget() == List1) {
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
    return false;
  }
  // Enter clicks the focused button, else the default button Command1.
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (focused != nullptr && focused->window() == this) {
    focused->click();
    return true;
  }
  if (Command1->isEnabled()) {
    Command1->click();
    return true;
  }
  return false;
}

// The toolkit makes an arrow on an option button click the next button and
// then focus that button, taking the focus back from txCenter where the
// click's handler put it. An arrow choice is a click: the handler's focus
// move is made again after the button's own handling.
bool Form1::ArrowOnOption(QObject* watched, QKeyEvent& key) {
  if ((watched != optSqr && watched != optPer) || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down &&
                                                   key.key() != Qt::Key_Left && key.key() != Qt::Key_Right)) {
    return false;
  }
  const bool squareBefore = optSqr->isChecked();
  watched->event(&key);
  if (optSqr->isChecked() != squareBefore) {
    OptionClicked();
  }
  return true;
}

// Shift+F10 opens the focused control's context menu, as the Menu key does:
// at the caret, or at the current item of the report.
bool Form1::OpenContextMenuByKey() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || focused->window() != this) {
    return false;
  }
  const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QPoint at = caret.isValid() ? caret.center() : focused->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at), Qt::ShiftModifier);
  QCoreApplication::sendEvent(focused, &menu);
  return true;
}

void Form1::KeyDown(int key) {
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
    OpenSettings();
  }
  if (key == Qt::Key_Left && state_.bCtrl) {
    CloseSettings();
  }
}

void Form1::KeyUp() { state_.bCtrl = false; }

// Ctrl with an arrow is also a word move in a text box: the panel is
// announced only when it opens or closes, not at every word.
void Form1::OpenSettings() {
  const bool opening = outerWidthTwips_ != kWideWidthTwips;
  SetOuterWidth(kWideWidthTwips);
  // Widened to the right, the window may run past the screen's edge.
  if (isVisible()) {
    move(OnScreen(frameGeometry(), screen()->availableGeometry()));
  }
  ShowHint("To close advanced settings:\r\nPress Ctrl + <-- ");
  if (opening) {
    TellSettingsPanel(true);
  }
}

void Form1::CloseSettings() {
  const bool closing = outerWidthTwips_ != kNarrowWidthTwips;
  SetOuterWidth(kNarrowWidthTwips);
  if (closing) {
    TellSettingsPanel(false);
  }
}

// A long line of the report runs past the list's edge: Left and Right
// scroll the list across, as far as its scroll range goes.
void Form1::ScrollReportAcross(int key) {
  if (key == Qt::Key_Left) {
    List1->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (key == Qt::Key_Right) {
    List1->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
}

void Form1::SetOuterWidth(int twips) {
  outerWidthTwips_ = twips;
  const int decoration = frameGeometry().width() - width();
  setFixedSize(TwipsToPixels(twips, logicalDpiX()) - decoration, TwipsToPixels(kClientHeightTwips, logicalDpiY()));
}

}  // namespace quorbel
