/*
 * Shows a tiny child widget as an accessible notification and lets a timer hide it again. The
 * factory must be installed for the widget to get its notification role.
 */
#include "window/announcer.h"

#include <QAccessibleWidget>

namespace quorbel {

namespace {

constexpr auto kShownFor = std::chrono::seconds(5);

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  // A null result leaves other objects to the remaining factories.
  return announcer != nullptr ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

void InstallAnnouncerAccessible() { QAccessible::installFactory(&AnnouncerFactory); }

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("Announcer"));
  setGeometry(0, 0, 1, 1);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  hideLater_.setSingleShot(true);
  hideLater_.setInterval(kShownFor);
  connect(&hideLater_, &QTimer::timeout, this, &QWidget::hide);
}

void Announcer::Announce(const QString& message) {
  if (held_) {
    return;
  }
  // A notification already showing would not be presented again.
  hide();
  // The name is set before show(), so the notification appears with its new message.
  setAccessibleName(message);
  show();
  raise();
  // Starting a running timer restarts it, so each message gets the full five seconds.
  hideLater_.start();
}

}  // namespace quorbel
