#pragma once

#include <functional>

#include "presenter/window_state.h"

class QKeyEvent;
class QListWidget;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quorbel {

// The window's key preview: every key of the window passes here before the
// focused control gets it. It keeps the keyboard state of the window state
// (Esc, Shift, Ctrl), opens and closes the settings panel on Ctrl with the
// arrows, clicks with Enter, opens the focused control's context menu on
// Shift+F10, scrolls the report across on Left and Right, and makes an arrow
// choice of the search mode act as a click. A key that the focused control
// ignores travels on to its parents and passes here again: every action on a
// key can be repeated without harm, and Enter, the one that cannot, is
// consumed.
class KeyRouting {
 public:
  struct Controls {
    QWidget* window;
    QPushButton* defaultButton;  // Command1, clicked by Enter
    QListWidget* report;
    QRadioButton* squareRootMode;
    QRadioButton* percentMode;
  };
  struct Actions {
    std::function<void()> keyPressed;  // before anything else a press does
    std::function<void()> openSettings;
    std::function<void()> closeSettings;
    std::function<void()> modeChosen;  // the search mode's click handling
  };

  KeyRouting(WindowState& state, Controls controls, Actions actions);

  // True when the key is consumed.
  bool Press(QObject* watched, QKeyEvent& key);
  void Release(const QKeyEvent& key);

 private:
  void KeyDown(int key);
  void KeyUp();
  bool ArrowOnMode(QObject* watched, QKeyEvent& key);
  bool OpenContextMenuByKey();
  void ScrollReportAcross(int key);

  WindowState& state_;
  Controls controls_;
  Actions actions_;
};

}  // namespace quorbel
