#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <utility>
#include <vector>

class QLineEdit;

namespace quorbel {

// Text boxes that show every value at once while screen readers hear of a
// change at most ten times a second: a search writes tens of thousands of
// values a second, and a screen reader that is told of each falls silent
// for long after.
class QuietLiveText final : public QObject {
 public:
  explicit QuietLiveText(QObject* parent);

  void SetText(QLineEdit& box, const QString& text);
  // Tells screen readers now of every change not yet told.
  void TellNow();

 private:
  QTimer tellLater_;
  // Each box with a change not yet told, and the text screen readers last heard.
  std::vector<std::pair<QLineEdit*, QString>> untold_;
};

}  // namespace quorbel
