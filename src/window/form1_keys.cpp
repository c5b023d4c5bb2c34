#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>

#include "window/form1.h"
#include "window/key_routing.h"
#include "window/on_screen.h"
#include "window/popup_focus.h"
#include "window/shown_phrases.h"
#include "window/speech.h"
#include "window/twips.h"
#include "window/word_under_pointer.h"

namespace quorbel {

// The window previews every key through its key routing, and a few events of
// its own and of its text boxes.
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
        return keys_->Press(watched, key);
      }
      keys_->Release(key);
      return false;
    }
    case QEvent::FocusIn: {
      auto& focus = static_cast<QFocusEvent&>(*event);
      const bool handled = FocusArrives(watched, focus);
      // The report tells its current row itself whenever it gets the focus.
      if (watched != List1) {
        TellFocusBackFromPopup(*this, *watched, focus);
      }
      return handled;
    }
    case QEvent::FocusOut:
      if (FocusLeavesForPopup(*this, *watched, *event)) {
        return true;
      }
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

// Ctrl with an arrow is also a word move in a text box: the panel is
// announced only when it opens or closes, not at every word.
void Form1::OpenSettings() {
  const bool opening = outerWidthTwips_ != kWideWidthTwips;
  SetOuterWidth(kWideWidthTwips);
  // Widened to the right, the window may run past the screen's edge.
  if (isVisible()) {
    move(OnScreen(frameGeometry(), screen()->availableGeometry()));
  }
  ShowHint(shown::kCloseSettingsHint);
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

Form1::~Form1() = default;

void Form1::BuildKeyRouting() {
  keys_ = std::make_unique<KeyRouting>(
      state_, KeyRouting::Controls{this, Command1, List1, optSqr, optPer},
      KeyRouting::Actions{.keyPressed = [this] { speech_->Notes().End(); },  // the user is under way
                          .openSettings = [this] { OpenSettings(); },
                          .closeSettings = [this] { CloseSettings(); },
                          .modeChosen = [this] { OptionClicked(); }});
}

void Form1::SetOuterWidth(int twips) {
  outerWidthTwips_ = twips;
  const int decoration = frameGeometry().width() - width();
  setFixedSize(TwipsToPixels(twips, logicalDpiX()) - decoration, TwipsToPixels(kClientHeightTwips, logicalDpiY()));
}

}  // namespace quorbel
