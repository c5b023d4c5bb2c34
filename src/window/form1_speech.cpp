// What the window tells screen readers beyond what the toolkit tells them.
#include <QAccessible>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "engine/report_text.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/line_edit_accessible.h"
#include "window/quiet_live_text.h"

namespace quorbel {

namespace {

constexpr auto kEscHintAfter = std::chrono::seconds(1);

// What a run's end announces: the verdict on a prime or a perfect square,
// else the factor list the run wrote; nothing for a run that listed none.
QString AnnouncedResult(const RunOutcome& outcome) {
  for (const ReportStep& step : outcome.steps) {
    if (step.kind == StepKind::kPrime || step.kind == StepKind::kPerfectSquare) {
      return QString::fromStdString(ReportLine(step));
    }
  }
  if (outcome.factors.empty()) return {};
  return QStringLiteral("Factors ") + QString::fromStdString(FactorLine(outcome.factors));
}

}  // namespace

// The toolkit tells of a text box's caret and selection before it tells of
// the focus, and a screen reader then reads the text at the caret in place
// of the box: an empty box went unnamed. The box takes the focus quietly.
// A list that gets the focus tells of the list but not of its current row.
bool Form1::FocusArrives(QObject* watched, QFocusEvent& event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || box->window() != this) {
    if (watched == List1 && QAccessible::isActive()) {
      QMetaObject::invokeMethod(this, &Form1::TellCurrentReportRow, Qt::QueuedConnection);
    }
    return false;
  }
  // The caret goes to the end when the focus moves to txN or txFactors, not
  // when their window or a menu hands it back; after the box's own handling,
  // which selects all on Tab.
  const bool caretToEnd = (box == txN || box == txFactors) && event.reason() != Qt::ActiveWindowFocusReason &&
                          event.reason() != Qt::PopupFocusReason;
  if (!caretToEnd && !QAccessible::isActive()) {
    return false;
  }
  QuietText quiet(*box);
  box->event(&event);
  if (caretToEnd) {
    box->end(false);
  }
  return true;
}

void Form1::TellCurrentReportRow() {
  if (!List1->hasFocus() || List1->count() == 0) {
    return;
  }
  if (List1->currentRow() < 0) {
    // The list tells of the new current row itself.
    List1->selectionModel()->setCurrentIndex(List1->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    return;
  }
  QAccessibleEvent focus(List1, QAccessible::Focus);
  focus.setChild(List1->currentRow());
  QAccessible::updateAccessibility(&focus);
}

void Form1::BuildSpeech() {
  announcer_ = new Announcer(this);
  quietLive_ = new QuietLiveText(this);
  escHintLater_.setSingleShot(true);
  escHintLater_.setInterval(kEscHintAfter);
  escHintLater_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire early
  connect(&escHintLater_, &QTimer::timeout, this, &Form1::AnnounceHint);
}

// After a run the focus goes to New #, and a screen reader reads the
// button; the run's result is announced beside it.
void Form1::AnnounceRunResult(const RunOutcome& outcome) {
  quietLive_->TellNow();
  DescribeProgressStrip();
  const QString result = AnnouncedResult(outcome);
  if (!result.isEmpty()) announcer_->Announce(result);
}

// The strip's marks are green on a light grey; its description tells them
// with the count of its tool tip. Set once a run ends, as a screen reader is
// told of every change of it.
void Form1::DescribeProgressStrip() {
  const qsizetype marks = lbProgress->text().count(u'/');
  lbProgress->setAccessibleDescription(
      marks == 0 ? QString() : QStringLiteral("%1, %2 marks").arg(lbProgress->toolTip()).arg(marks));
}

// A changed label is not read by every screen reader; its hint is announced.
void Form1::AnnounceHint() {
  if (!Label1->text().isEmpty()) {
    announcer_->Announce(Label1->text().replace(u'\n', u' '));
  }
}

}  // namespace quorbel
