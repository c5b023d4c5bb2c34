#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace quorbel {

// A note a screen reader reads after a control's name and role as the
// control gets the focus, in the same breath, so that neither cuts the other
// off: the control's accessible description for a while. One control at a
// time carries a note; it is taken off when the focus leaves that control or
// a key is pressed, and the control's own description comes back.
class FocusNote {
 public:
  void Put(QWidget& control, const QString& note);
  void End();
  // Ends the note unless the focus came to the control that carries it.
  void FocusCameTo(const QObject* focused);

 private:
  QPointer<QWidget> control_;
  QString ownDescription_;
};

}  // namespace quorbel
