/*
 * Shows each new text at once but gathers what screen readers are told, keeping per box the text
 * they last heard until the timer or a direct TellNow reports the difference.
 */
#include "window/quiet_live_text.h"

#include <QAccessible>
#include <QLineEdit>
#include <algorithm>

#include "window/line_edit_accessible.h"

namespace quorbel {

namespace {

constexpr auto kTellInterval = std::chrono::milliseconds(100);

}  // namespace

QuietLiveText::QuietLiveText(QObject* parent) : QObject(parent) {
  tellLater_.setSingleShot(true);
  tellLater_.setInterval(kTellInterval);
  connect(&tellLater_, &QTimer::timeout, this, &QuietLiveText::TellNow);
}

void QuietLiveText::SetText(QLineEdit& box, const QString& text) {
  if (!QAccessible::isActive()) {
    box.setText(text);
    return;
  }
  const bool known =
      std::any_of(untold_.begin(), untold_.end(), [&box](const auto& untold) { return untold.first == &box; });
  if (!known) {
    // Must run before setText, while the box still holds the text last heard.
    untold_.emplace_back(&box, box.text());
  }
  {
    QuietText quiet(box);
    box.setText(text);
  }
  // A running timer is left alone: restarting it on each write would put off the telling for as
  // long as writes keep coming.
  if (!tellLater_.isActive()) {
    tellLater_.start();
  }
}

void QuietLiveText::TellNow() {
  tellLater_.stop();
  for (const auto& [box, heard] : untold_) {
    if (box->text() != heard && QAccessible::isActive()) {
      QAccessibleTextUpdateEvent update(box, 0, heard, box->text());
      QAccessible::updateAccessibility(&update);
    }
  }
  untold_.clear();
}

}  // namespace quorbel
