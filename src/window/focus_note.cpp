/*
 * Lends one control's accessible description to a note, then restores it.
 */
#include "window/focus_note.h"

namespace quorbel {

void FocusNote::Put(QWidget& control, const QString& note) {
  // Must precede the read below, or noting the same control twice saves the old note as its own.
  End();
  control_ = &control;
  ownDescription_ = control.accessibleDescription();
  control.setAccessibleDescription(note);
}

void FocusNote::End() {
  // Also null once the control is destroyed.
  if (control_ != nullptr) {
    control_->setAccessibleDescription(ownDescription_);
  }
  control_ = nullptr;
  ownDescription_.clear();
}

void FocusNote::FocusCameTo(const QObject* focused) {
  if (focused != control_) {
    End();
  }
}

}  // namespace quorbel
