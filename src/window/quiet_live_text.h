#pragma once

#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

class QLineEdit;

namespace quorbel {

// Text boxes that show every value at once while screen readers hear of a
// change only now and then: a search writes tens of thousands of values a
// second, and a screen reader that is told of each falls silent for long
// after. A box without the focus is told at most ten times a second; the
// box with the focus, whose every telling a screen reader speaks, cutting
// off what it was saying, only once its last value has been said and
// nothing else is being said.
class QuietLiveText final {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit QuietLiveText(Clock clock);

  void SetText(QLineEdit& box, const QString& text);
  // Tells screen readers now of every change not yet told.
  void TellNow();
  // Something else is being said until then: the focused box waits.
  void HoldFocusedUntil(std::chrono::steady_clock::time_point until);
  // Until when the focused box's last told value is being said; past, once
  // that box has lost the focus.
  std::chrono::steady_clock::time_point FocusedSpokenUntil() const;

 private:
  struct Box {
    QPointer<QLineEdit> box;
    QString heard;  // the text screen readers last heard
    std::chrono::steady_clock::time_point toldAt;
  };
  Box& Entry(QLineEdit& box);
  bool Due(const Box& entry, std::chrono::steady_clock::time_point now) const;
  void Tell(Box& entry, std::chrono::steady_clock::time_point now);

  Clock clock_;
  std::vector<Box> boxes_;
  std::chrono::steady_clock::time_point focusedHeldUntil_{};
  QPointer<QLineEdit> focusedTold_;  // the box last told while it had the focus
  std::chrono::steady_clock::time_point focusedSpokenUntil_{};
};

}  // namespace quorbel
