// What the window tells screen readers beyond what the toolkit tells them.
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/report_text.h"
#include "window/announcement_text.h"
#include "window/form1.h"
#include "window/line_edit_accessible.h"
#include "window/speech.h"
#include "window/spoken_phrases.h"

namespace quorbel {

namespace {

QString Phrase(const char* phrase) { return QString::fromUtf8(phrase); }

}  // namespace

// The toolkit tells of a text box's caret and selection before it tells of
// the focus, and a screen reader then reads the text at the caret in place
// of the box: an empty box went unnamed. The box takes the focus quietly.
// A list that gets the focus tells of the list but not of its current row.
bool Form1::FocusArrives(QObject* watched, QFocusEvent& event) {
  // Windows hear of the focus too.
  if (watched->isWidgetType()) {
    speech_->Notes().FocusCameTo(watched);
    NoteClosedSettings(*static_cast<QWidget*>(watched));
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || box->window() != this) {
    if (watched == List1 && QAccessible::isActive()) {
      ReturnToReportRow();
      QMetaObject::invokeMethod(this, &Form1::TellCurrentReportRow, Qt::QueuedConnection);
    }
    return false;
  }
  // The caret goes to the end when the focus moves to txN or txFactors, not
  // when their window or a menu hands it back. Such a box is not given the
  // Tab reason, on which it would select its text only to lose the
  // selection again, and a screen reader would say so.
  const bool caretToEnd = (box == txN || box == txFactors) && event.reason() != Qt::ActiveWindowFocusReason &&
                          event.reason() != Qt::PopupFocusReason;
  if (!caretToEnd && !QAccessible::isActive()) {
    return false;
  }
  QuietText quiet(*box);
  if (caretToEnd) {
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    box->event(&unselected);
    box->end(false);
  } else {
    box->event(&event);
  }
  return true;
}

// A text box drops its selection as the focus leaves it, and a screen reader,
// not yet told of the new focus, says "text unselected" of the box left. The
// box keeps its selection through the focus-out and drops it once the new
// focus has been told, which a screen reader then does not speak.
bool Form1::FocusLeaves(QObject* watched, QFocusEvent& event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || box->window() != this || !box->hasSelectedText() || !QAccessible::isActive() ||
      event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason) {
    return false;
  }
  QFocusEvent keeping(QEvent::FocusOut, Qt::PopupFocusReason);
  box->event(&keeping);
  QMetaObject::invokeMethod(
      box,
      [box] {
        if (!box->hasFocus()) {
          box->deselect();
        }
      },
      Qt::QueuedConnection);
  return true;
}

void Form1::NoteClosedSettings(QWidget& focused) {
  if (outerWidthTwips_ == kNarrowWidthTwips && IsSettingsControl(focused)) {
    speech_->Note(focused, Phrase(spoken::kInClosedSettings));
  }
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

// The current row is the focused object to a screen reader, also once the
// focus has left the list: the list keeps no current row while it has no
// focus, and gets back the one it had, selection untouched.
void Form1::LeaveReportRow() {
  if (!QAccessible::isActive()) {
    return;
  }
  reportRowLeft_ = List1->currentRow();
  List1->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Before the list's own handling, which would make the first row current, and
// untold: the row is told once the list has the focus.
void Form1::ReturnToReportRow() {
  if (List1->currentRow() >= 0 || reportRowLeft_ < 0 || reportRowLeft_ >= List1->count()) {
    return;
  }
  {
    const QSignalBlocker untold(List1->selectionModel());
    List1->selectionModel()->setCurrentIndex(List1->model()->index(reportRowLeft_, 0), QItemSelectionModel::NoUpdate);
  }
  List1->viewport()->update();
}

void Form1::BuildSpeech() {
  speech_ = new Speech(*this, [] { return std::chrono::steady_clock::now(); });
}

// After a run the focus goes to New #, and a screen reader reads the
// button; the outcome is read after it, with the button.
void Form1::TellRunResult(const RunOutcome& outcome, const SpokenOutcome& heard) {
  speech_->RunEnded();
  DescribeProgressStrip();
  // A message box told the outcome itself.
  if (outcome.error || outcome.refusal == Refusal::kTooLong) {
    return;
  }
  speech_->Tell(RunAnnouncement(heard), focusMovedByRun_);
}

SpokenOutcome Form1::HeardOutcome(const RunOutcome& outcome) const {
  SpokenOutcome heard;
  heard.refused = outcome.refusal == Refusal::kNotWholeNumber;
  heard.numberText = txN->text();
  for (const ReportStep& step : outcome.steps) {
    const bool verdict = step.kind == StepKind::kPrime || step.kind == StepKind::kPerfectSquare;
    if (heard.verdict.isEmpty() && verdict) {
      heard.verdict = QString::fromStdString(ReportLine(step));
    }
    heard.rootPending = heard.rootPending || step.kind == StepKind::kFactorRootHint;
    if (step.kind == StepKind::kSomeNonprime) {
      heard.nonprimeVerdict = QString::fromStdString(ReportLine(step));
    }
    if (step.kind == StepKind::kFactorTestHint) {
      heard.factorTestHint = QString::fromStdString(ReportLine(step));
    }
  }
  heard.factors = QString::fromStdString(FactorLine(outcome.factors));
  heard.stopped = outcome.kind == OutcomeKind::kStopped;
  if (progressCounted_) {
    heard.candidates = QString::fromStdString(progressCount_.ToText());
  }
  return heard;
}

// The strip's marks are green on a light grey; its description tells them
// with the candidate count. Set once a run ends, as a screen reader is told
// of every change of it.
void Form1::DescribeProgressStrip() {
  lbProgress->setAccessibleDescription(
      progressMarks_ == 0 || !progressCounted_
          ? QString()
          : Phrase(spoken::kProgressMarks).arg(QString::fromStdString(progressCount_.ToText())).arg(progressMarks_));
}

// Told once the key's own work is done, so that the word a Ctrl+arrow moves
// over in a text box is read first and does not cut the notice off. When
// the panel closes around the focus, the focus goes to the number box, and
// the closing is read with it.
void Form1::TellSettingsPanel(bool opened) {
  QMetaObject::invokeMethod(
      this,
      [this, opened] {
        if (opened) {
          speech_->Announce(Phrase(spoken::kCloseSettingsHint));
          return;
        }
        QWidget* focused = QApplication::focusWidget();
        const bool focusHidden = focused != nullptr && IsSettingsControl(*focused);
        if (focusHidden) {
          txN->setFocus(Qt::OtherFocusReason);
        }
        speech_->Tell(Phrase(spoken::kSettingsClosed), focusHidden ? txN : nullptr);
      },
      Qt::QueuedConnection);
}

void Form1::HoldSpeechForMessage(bool held) { speech_->Hold(held); }

// A notification would cut off the window's title or the focused box as a
// screen reader reads them; a note is read after them. It stands in for the
// tool tip, which is the box's description otherwise.
void Form1::DescribeStartUpHint() {
  speech_->Note(*txN, DigitCountTip().trimmed() + Phrase(spoken::kSentenceBreak) + Phrase(spoken::kOpenSettingsHint));
}

}  // namespace quorbel
