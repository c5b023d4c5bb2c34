#pragma once

#include <QTimer>
#include <QWidget>

namespace quorbel {

// Speaks a message through screen readers without taking the focus: an
// unpainted 1 x 1 child of the window whose accessible role is a
// notification, shown with the message as its name and hidden again a few
// seconds later. Screen readers present a notification as it shows.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  void Announce(const QString& message);
  // While held, messages are dropped: a message box is being read, and a
  // notification would cut it off.
  void Hold(bool held) { held_ = held; }

 private:
  QTimer hideLater_;
  bool held_ = false;
};

// Makes announcers made from now on notifications to screen readers. Call
// once a QApplication exists.
void InstallAnnouncerAccessible();

}  // namespace quorbel
