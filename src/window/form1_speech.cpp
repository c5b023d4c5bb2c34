// What the window tells screen readers beyond what the toolkit tells them.
#include <QAccessible>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "engine/report_text.h"
#include "window/announcement_text.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/line_edit_accessible.h"
#include "window/quiet_live_text.h"

namespace quorbel {

namespace {

constexpr auto kEscHintAfter = std::chrono::seconds(1);

}  // namespace

// The toolkit tells of a text box's caret and selection before it tells of
// the focus, and a screen reader then reads the text at the caret in place
// of the box: an empty box went unnamed. The box takes the focus quietly.
// A list that gets the focus tells of the list but not of its current row.
bool Form1::FocusArrives(QObject* watched, QFocusEvent& event) {
  // Windows hear of the focus too; a control other than txN ends the hint.
  if (watched != txN && watched->isWidgetType()) {
    EndStartUpHint();
  }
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

void Form1::StartRunSpeech() { messageShown_ = false; }

// After a run the focus goes to New #, and a screen reader reads the
// button; the outcome is announced beside it.
void Form1::AnnounceRunResult(const RunOutcome& outcome, bool newNumberAsked) {
  quietLive_->TellNow();
  DescribeProgressStrip();
  const QString told = RunAnnouncement(HeardOutcome(outcome, newNumberAsked));
  if (!told.isEmpty()) {
    announcer_->Announce(told);
  }
}

SpokenOutcome Form1::HeardOutcome(const RunOutcome& outcome, bool newNumberAsked) const {
  SpokenOutcome heard;
  heard.messageShown = messageShown_;
  heard.refused = !outcome.kind && !messageShown_;
  heard.numberText = txN->text();
  heard.numberMade = newNumberAsked && !heard.refused && !messageShown_;
  for (const ReportStep& step : outcome.steps) {
    const bool verdict = step.kind == StepKind::kPrime || step.kind == StepKind::kPerfectSquare;
    if (heard.verdict.isEmpty() && verdict) {
      heard.verdict = QString::fromStdString(ReportLine(step));
    }
    if (step.kind == StepKind::kSomeNonprime) {
      heard.nonprimeVerdict = QString::fromStdString(ReportLine(step));
    }
    if (step.kind == StepKind::kFactorTestHint) {
      heard.factorTestHint = QString::fromStdString(ReportLine(step));
    }
  }
  heard.factors = QString::fromStdString(FactorLine(outcome.factors));
  heard.stopped = outcome.kind == OutcomeKind::kStopped;
  heard.candidates = lbProgress->toolTip();
  return heard;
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
    announcer_->Announce(SpokenHint(Label1->text()));
  }
}

// The focus goes on to Factor, which a screen reader reads; the number is
// told beside it.
void Form1::AnnounceNewNumber() { announcer_->Announce(QStringLiteral("New number ") + txN->text()); }

// Told once the key's own work is done, so that the word a Ctrl+arrow moves
// over in a text box is read first and does not cut the notice off.
void Form1::AnnounceSettingsPanel(bool opened) {
  const QString told = opened ? SpokenHint(Label1->text()) : QStringLiteral("Advanced settings closed");
  QMetaObject::invokeMethod(
      this, [this, told] { announcer_->Announce(told); }, Qt::QueuedConnection);
}

void Form1::HoldSpeechForMessage(bool held) {
  if (held) {
    messageShown_ = true;
    escHintLater_.stop();
  }
  announcer_->Hold(held);
}

// A notification would cut off the window's title or the focused box as a
// screen reader reads them; a description is read after them. It stands in
// for the tool tip, which is the box's description otherwise.
void Form1::DescribeStartUpHint() {
  txN->setAccessibleDescription(txN->toolTip().trimmed() + QStringLiteral(". ") + SpokenHint(Label1->text()));
  startUpHintDescribed_ = true;
}

void Form1::EndStartUpHint() {
  if (startUpHintDescribed_) {
    startUpHintDescribed_ = false;
    txN->setAccessibleDescription(QString());
  }
}

}  // namespace quorbel
