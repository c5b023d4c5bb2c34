#pragma once

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QList>
#include <functional>

namespace quorbel {

// Turns the platform's accessibility on, as a running screen reader does,
// before the window is made, and hands every accessibility event to
// Heard() in place of the platform's bridge.
class ScreenReaderOn {
 protected:
  ScreenReaderOn() {
    Platform().setActive(true);
    Listener() = [this](QAccessibleEvent* event) { Heard(event); };
    QAccessible::installUpdateHandler(&Record);
  }
  virtual ~ScreenReaderOn() {
    QAccessible::installUpdateHandler(nullptr);
    Listener() = nullptr;
    Platform().setActive(false);
  }

  virtual void Heard(QAccessibleEvent*) {}

  // Whether the platform's bridge would pass the event on: it drops text
  // and caret events of an object that offers no text interface.
  static bool Passed(QAccessibleEvent* event) {
    switch (event->type()) {
      case QAccessible::TextCaretMoved:
      case QAccessible::TextInserted:
      case QAccessible::TextRemoved:
      case QAccessible::TextUpdated:
        return event->accessibleInterface() != nullptr && event->accessibleInterface()->textInterface() != nullptr;
      default: return true;
    }
  }

 private:
  static std::function<void(QAccessibleEvent*)>& Listener() {
    static std::function<void(QAccessibleEvent*)> heard;
    return heard;
  }
  static QPlatformAccessibility& Platform() { return *QGuiApplicationPrivate::platformIntegration()->accessibility(); }
  static void Record(QAccessibleEvent* event) {
    if (Listener()) {
      Listener()(event);
    }
  }
};

}  // namespace quorbel
