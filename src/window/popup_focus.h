#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace quorbel {

// The toolkit tells screen readers that a window was activated whenever the
// window's platform window loses or gets the focus. A popup menu takes the
// focus from its window without making it inactive, so a screen reader was
// told of the window anew just after the menu's first item, and read the
// window's name as if the menu had closed. True for the focus-out that the
// window's platform window gets as a popup of the window opens: an event
// the window has no use for, to be dropped.
bool FocusLeavesForPopup(const QWidget& window, const QObject& watched, const QEvent& event);

// As a popup closes, the toolkit gives the focus back to the control that
// had it without telling a screen reader, which then told nothing but the
// window's name. Tells the focus of the control the focus came back to.
void TellFocusBackFromPopup(const QWidget& window, QObject& watched, const QFocusEvent& event);

}  // namespace quorbel
