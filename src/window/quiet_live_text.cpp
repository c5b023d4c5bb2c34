/*
 * Writes each value into its box at once and tells screen readers of it only when Due allows. A
 * value held back is not queued: it is told by a later SetText that finds the box due, or by
 * TellNow, which does not wait. The heard text of each box is the old side of its next
 * announcement.
 */
#include "window/quiet_live_text.h"

#include <QAccessible>
#include <QLineEdit>
#include <algorithm>

#include "window/line_edit_accessible.h"
#include "window/speaking_time.h"

namespace quorbel {

namespace {

constexpr auto kTellInterval = std::chrono::milliseconds(100);

}  // namespace

QuietLiveText::QuietLiveText(Clock clock) : clock_(std::move(clock)) {}

void QuietLiveText::SetText(QLineEdit& box, const QString& text) {
  if (!QAccessible::isActive()) {
    box.setText(text);
    return;
  }
  // Must come before the write: a new entry takes the box's present text as heard, and the new
  // text there would make the change look already told.
  Box& entry = Entry(box);
  {
    // The scope ends before Tell, whose own event needs the text interface back.
    QuietText quiet(box);
    box.setText(text);
  }
  const auto now = clock_();
  if (entry.heard != text && Due(entry, now)) {
    Tell(entry, now);
  }
}

void QuietLiveText::TellNow() {
  const auto now = clock_();
  for (Box& entry : boxes_) {
    if (entry.box != nullptr && entry.box->text() != entry.heard) {
      Tell(entry, now);
    }
  }
}

void QuietLiveText::HoldFocusedUntil(std::chrono::steady_clock::time_point until) {
  focusedHeldUntil_ = std::max(focusedHeldUntil_, until);
}

std::chrono::steady_clock::time_point QuietLiveText::FocusedSpokenUntil() const {
  return focusedTold_ != nullptr && focusedTold_->hasFocus() ? focusedSpokenUntil_
                                                             : std::chrono::steady_clock::time_point{};
}

QuietLiveText::Box& QuietLiveText::Entry(QLineEdit& box) {
  const auto known = std::find_if(boxes_.begin(), boxes_.end(), [&box](const Box& entry) { return entry.box == &box; });
  if (known != boxes_.end()) {
    return *known;
  }
  return boxes_.emplace_back(Box{&box, box.text(), {}});
}

bool QuietLiveText::Due(const Box& entry, std::chrono::steady_clock::time_point now) const {
  if (!entry.box->hasFocus()) {
    // A box told at 500 ms is due again from 600 ms.
    return now >= entry.toldAt + kTellInterval;
  }
  return now >= FocusedSpokenUntil() && now >= focusedHeldUntil_;
}

void QuietLiveText::Tell(Box& entry, std::chrono::steady_clock::time_point now) {
  if (!QAccessible::isActive()) {
    // With no one listening the text counts as heard, so a later announcement does not start from
    // an outdated one.
    entry.heard = entry.box->text();
    return;
  }
  QAccessibleTextUpdateEvent update(entry.box, 0, entry.heard, entry.box->text());
  QAccessible::updateAccessibility(&update);
  entry.heard = entry.box->text();
  entry.toldAt = now;
  if (entry.box->hasFocus()) {
    focusedTold_ = entry.box;
    focusedSpokenUntil_ = now + SpeakingTime(entry.heard);
  }
}

}  // namespace quorbel
