#include "window/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstdlib>
#include <optional>

#include "engine/progress_text.h"
#include "engine/run_phrases.h"
#include "engine/test_number.h"
#include "window/announcement_text.h"
#include "window/announcer.h"
#include "window/key_routing.h"
#include "window/line_edit_accessible.h"
#include "window/scroll_extent.h"
#include "window/shown_phrases.h"
#include "window/speech.h"
#include "window/spoken_phrases.h"
#include "window/typing_history.h"
#include "window/window_role.h"

namespace quorbel {

namespace {

// A screen reader asks one question after another and each waits for a
// turn: at 1 ms apart its answers to a change of focus took it tenths of a
// second. A turn with nothing to handle costs a few microseconds.
constexpr auto kEventTurnInterval = std::chrono::microseconds(100);
// The progress strip and live boxes are written at most once a frame of a
// 60 Hz screen, which shows no more: their repaint was most of a turn's
// cost when written at every turn.
constexpr auto kDisplayInterval = std::chrono::milliseconds(16);
// A run's first event turn comes this long after it starts, so that a run
// that ends sooner, as most do, is painted once at its end rather than in
// between; Esc still stops a longer run within this time.
constexpr auto kFirstEventTurnAfter = std::chrono::milliseconds(10);
// Reading the clock costs about what a candidate's additions do, so it is
// read on every 16th call only: the engine calls far more often than that
// between two turns.
constexpr int kCallsPerClockRead = 16;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Characters of the text once the blanks at both ends are removed.
qsizetype TrimmedLength(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == u' ') {
    ++first;
  }
  while (end > first && text[end - 1] == u' ') {
    --end;
  }
  return end - first;
}

}  // namespace

Form1::Form1() : Form1(nullptr, LibraryPrimeFactors()) {}

Form1::Form1(RandomSource& random) : Form1(&random, LibraryPrimeFactors()) {}

Form1::Form1(RandomSource& random, PrimeFactorSource& factors) : Form1(&random, factors) {}

Form1::Form1(RandomSource* given, PrimeFactorSource& factors)
    : random_(given != nullptr ? *given : clockRandom_),
      factors_(factors),
      presenter_(*this, state_, random_, factors_, *this),
      messageBox_([this](const QString& text) {
        QMessageBox box(QMessageBox::Information, QString::fromUtf8(shown::kMessageCaption), text, QMessageBox::Ok,
                        this);
        box.exec();
      }) {
  // Before the first control exists: the toolkit keeps the interface it
  // first makes for an object.
  ExposeForm1AsWindow();
  InstallLineEditAccessible();
  InstallAnnouncerAccessible();
  BuildControls();
  BuildKeyRouting();
  SetTabOrder();
  StartUp();
  qApp->installEventFilter(this);
}

void Form1::SetMessageBox(MessageBox show) { messageBox_ = std::move(show); }

void Form1::StartUp() {
  NewTestNumber();
  SetOuterWidth(kNarrowWidthTwips);
  txN->end(false);
  NumberChanged();
  ShowHint(kRunPhrases.settingsHint);
  DescribeStartUpHint();
  txN->setFocus();
}

void Form1::FactorAtStart(const QString& number) {
  WriteNumberText(number);
  txN->end(false);
  // Posted, so that the key takes the way a pressed one does, after the
  // window's own start-up events.
  QCoreApplication::postEvent(txN, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  QCoreApplication::postEvent(txN, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    SetOuterWidth(outerWidthTwips_);  // now that the frame is known
    CenterOnScreen();
  }
}

void Form1::CenterOnScreen() {
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
}

void Form1::closeEvent(QCloseEvent*) {
  // Closing ends the program at once, even from inside a run.
  std::_Exit(0);
}

void Form1::AddReportLine(const std::string& line) {
  auto* item = new QListWidgetItem(Text(line));
  if (line.empty()) {
    item->setData(Qt::AccessibleTextRole, QString::fromUtf8(shown::kBlankLine));  // read aloud, not shown
  }
  List1->addItem(item);
}

int Form1::ReportLineCount() { return List1->count(); }

void Form1::ClearReport() {
  List1->clear();
  progressCounted_ = false;
}

void Form1::RemoveOldestReportLine() { delete List1->takeItem(0); }

void Form1::ShowLastReportLine() {
  QListWidgetItem* last = List1->item(List1->count() - 1);
  List1->scrollToItem(last);
  last->setSelected(false);
}

void Form1::FitListScroll() { FitScrollExtent(*List1); }

std::string Form1::NumberText() { return txN->text().toStdString(); }

void Form1::SetNumberText(const std::string& text) { WriteNumberText(Text(text)); }

void Form1::SetFactorsText(const std::string& text) { txFactors->setText(Text(text)); }

std::string Form1::CenterText() { return txCenter->text().toStdString(); }

bool Form1::SquareRootModeChosen() { return optSqr->isChecked(); }

void Form1::NewTestNumber() { SetNumberText(NextTestNumber(random_, state_.bShift)); }

void Form1::ShowProgressMarks(int marks) {
  progressMarks_ = marks;
  captionStale_ = true;
}

void Form1::ShowProgressCount(const Decimal& candidates) {
  progressCount_ = candidates;
  progressCounted_ = true;
  countStale_ = true;
}

void Form1::ShowLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) {
  liveDiff_ = diff;
  liveSqr_ = sqr;
  livePsq_ = psq;
  liveStale_ = true;
}

void Form1::SetRunControlsLocked(bool locked) {
  Command1->setEnabled(!locked);
  Command2->setEnabled(!locked);
  txN->setReadOnly(locked);
  txCenter->setReadOnly(locked);
}

void Form1::SetHint(const std::string& caption) { ShowHint(caption); }

void Form1::ShowHint(const std::string& caption) {
  Label1->setText(Text(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Form1::FocusNewNumberButton() {
  focusMovedByRun_ = isActiveWindow() && QApplication::focusWidget() != Command2 ? Command2 : nullptr;
  Command2->setFocus();
}

void Form1::ShowMessage(const std::string& text) {
  FlushDisplay();
  HoldSpeechForMessage(true);
  messageBox_(Text(text));
  HoldSpeechForMessage(false);
}

void Form1::Turn() {
  if (++callsSinceClockRead_ < kCallsPerClockRead) {
    return;
  }
  callsSinceClockRead_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextEventTurn_) {
    return;
  }
  if (now >= nextDisplayWrite_) {
    FlushDisplay();
    nextDisplayWrite_ = now + kDisplayInterval;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  nextEventTurn_ = std::chrono::steady_clock::now() + kEventTurnInterval;
}

void Form1::HoldEventTurnsAtRunStart() {
  shownCount_ = Decimal(0);
  nextEventTurn_ = std::chrono::steady_clock::now() + kFirstEventTurnAfter;
  nextDisplayWrite_ = nextEventTurn_;
}

void Form1::FlushDisplay() {
  if (captionStale_) {
    lbProgress->setText(QString(progressMarks_, u'/'));
    captionStale_ = false;
  }
  if (countStale_) {
    shownCount_ = progressCount_;
    lbProgress->setToolTip(Text(ProgressToolTip(progressCount_)));
    countStale_ = false;
  }
  if (liveStale_) {
    speech_->SetLiveText(*lbDiff, Text(liveDiff_.ToText()));
    speech_->SetLiveText(*lbSqr, Text(liveSqr_.ToText()));
    speech_->SetLiveText(*lbPsq, Text(livePsq_.ToText()));
    liveStale_ = false;
  }
}

void Form1::FactorClicked() {
  const bool newNumberAsked = state_.bCtrl;
  const bool firstDivisorOnly = state_.bTestFactor;
  DropTypingHistory(*txN);  // else every number typed stays on the box's undo stack
  HoldEventTurnsAtRunStart();
  focusMovedByRun_ = nullptr;
  speech_->RunStarted(true);
  const RunOutcome outcome = presenter_.FactorCommand();
  FlushDisplay();
  SpokenOutcome heard = HeardOutcome(outcome);
  heard.numberMade = newNumberAsked && outcome.kind.has_value();
  heard.stoppedAtFirstDivisor =
      firstDivisorOnly && (outcome.kind == OutcomeKind::kFactored || outcome.kind == OutcomeKind::kNonprimes);
  TellRunResult(outcome, heard);
}

void Form1::NewNumberClicked() {
  NewTestNumber();
  QWidget* moved = isActiveWindow() && QApplication::focusWidget() != Command1 ? Command1 : nullptr;
  Command1->setFocus();
  speech_->Tell(QString::fromUtf8(spoken::kNewNumber).arg(txN->text()), moved);
}

void Form1::LiveUpdateClicked() {
  state_.bLiveUpdate = !state_.bLiveUpdate;
  ShowLiveDisplaySwitch();
  // A changed name is not spoken by every screen reader; a notification is,
  // and it says what the access key now does.
  speech_->Announce(QString::fromUtf8(state_.bLiveUpdate ? spoken::kLiveDisplayOn : spoken::kLiveDisplayOff));
}

void Form1::ShowLiveDisplaySwitch() {
  Command3->setText(QString::fromUtf8(state_.bLiveUpdate ? shown::kLiveStopCaption : shown::kLiveUpdateCaption));
  Command3->setAccessibleName(QString::fromUtf8(state_.bLiveUpdate ? shown::kLiveStopName : shown::kLiveUpdateName));
}

void Form1::OptionClicked() {
  // The two option buttons form one group, so the clicked one is already the
  // only one chosen. The focus moves on, and the choice is read with it.
  QWidget* moved = isActiveWindow() && QApplication::focusWidget() != txCenter ? txCenter : nullptr;
  txCenter->setFocus();
  txCenter->selectAll();
  QString chosen = QString::fromUtf8(optSqr->isChecked() ? spoken::kSquareRootModeChosen : spoken::kPercentModeChosen);
  if (outerWidthTwips_ == kNarrowWidthTwips) {
    chosen += QString::fromUtf8(spoken::kSentenceBreak) + QString::fromUtf8(spoken::kInClosedSettings);
  }
  speech_->Tell(chosen, moved);
}

QString Form1::DigitCountTip() const {
  return QString::fromUtf8(shown::kDigitCountTip).arg(TrimmedLength(txN->text()));
}

void Form1::NumberChanged() {
  txN->setToolTip(DigitCountTip());
  state_.vRoot = Decimal(0);
}

void Form1::WriteNumberText(const QString& text) {
  if (txN->text() == text) {
    NumberChanged();  // a write of the same text changes nothing Qt would signal
  } else {
    txN->setText(text);
  }
}

void Form1::FactorTest() {
  HoldEventTurnsAtRunStart();
  focusMovedByRun_ = nullptr;
  speech_->RunStarted(false);
  const QString selected = txFactors->selectedText();
  const std::optional<RunOutcome> outcome = presenter_.FactorSelected(selected.toStdString());
  if (!outcome) return;
  FlushDisplay();
  SpokenOutcome heard = HeardOutcome(*outcome);
  heard.testedFactor = selected.trimmed();
  TellRunResult(*outcome, heard);
}

}  // namespace quorbel
