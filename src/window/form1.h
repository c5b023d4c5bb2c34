#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/prime_factor_source.h"
#include "engine/run_outcome.h"
#include "numbers/decimal.h"
#include "presenter/run_presenter.h"
#include "presenter/run_view.h"
#include "presenter/window_state.h"
#include "primality/random_source.h"
#include "pump/event_pump.h"
#include "window/text_boundaries.h"

class QContextMenuEvent;
class QFocusEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quorbel {

class KeyRouting;
class Speech;
struct SpokenOutcome;

// The program's one window: its controls laid out in twips, its event
// handlers and the window state. Its runs go through its presenter, for
// which it is the view; its event pump is Turn().
class Form1 final : public QWidget, public RunView, public EventPump {
  Q_OBJECT

 public:
  using MessageBox = std::function<void(const QString& text)>;

  Form1();
  // Draws from random (not owned) in place of the clock-seeded generator.
  explicit Form1(RandomSource& random);
  // Also takes the searches' prime factors from factors (not owned).
  Form1(RandomSource& random, PrimeFactorSource& factors);
  ~Form1() override;

  // Replaces the modal message box; tests get past it this way.
  void SetMessageBox(MessageBox show);

  // Puts number into the number box, as if typed over the test number, and
  // presses Enter on it once the event loop runs.
  void FactorAtStart(const QString& number);

  WindowState& State() { return state_; }
  // The candidate count the progress strip has shown in the current or the
  // last run; 0 until the run's first count is shown.
  const Decimal& ShownCandidates() const { return shownCount_; }

  // RunView.
  std::string NumberText() override;
  void SetNumberText(const std::string& text) override;
  void NewTestNumber() override;
  std::string CenterText() override;
  bool SquareRootModeChosen() override;
  void AddReportLine(const std::string& line) override;
  int ReportLineCount() override;
  void ClearReport() override;
  void RemoveOldestReportLine() override;
  void ShowLastReportLine() override;
  void FitListScroll() override;
  void SetFactorsText(const std::string& text) override;
  void ShowProgressMarks(int marks) override;
  void ShowProgressCount(const Decimal& candidates) override;
  void ShowLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override;
  void ShowMessage(const std::string& text) override;
  void SetRunControlsLocked(bool locked) override;
  void SetHint(const std::string& caption) override;
  void FocusNewNumberButton() override;

  // The event pump: handles every pending event, at most about every
  // 0.1 ms and from 10 ms into a run on, after bringing the progress strip
  // and live boxes up to date at most once a frame.
  void Turn() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static constexpr int kNarrowWidthTwips = 5420;  // hides the settings panel
  static constexpr int kWideWidthTwips = 8595;
  static constexpr int kClientHeightTwips = 5040;

  Form1(RandomSource* given, PrimeFactorSource& factors);
  void BuildControls();
  void SetTabOrder();
  void StartUp();
  // The factor box's text in the highlight colour, or a shade of it that
  // reads on the box's background.
  void ColourFactorBox();
  // The progress marks in green, or a shade of it that reads on the strip.
  void ColourProgressStrip();

  void BuildKeyRouting();
  void OpenSettings();
  void CloseSettings();
  void SetOuterWidth(int twips);
  void CenterOnScreen();

  void FactorClicked();
  void NewNumberClicked();
  void LiveUpdateClicked();
  // Command3's caption and name for the live display as it is.
  void ShowLiveDisplaySwitch();
  void OptionClicked();
  void NumberChanged();
  void FactorTest();
  // The factor box's context menu with the factor test on top, and the test
  // chosen from it on the piece of the factor line it was offered for.
  void OpenFactorMenu(const QContextMenuEvent& event);
  void TestFactorFromMenu(const QString& line, TextSpan span);
  void WriteNumberText(const QString& text);

  // What screen readers are told beyond what the toolkit tells them.
  void BuildSpeech();
  bool FocusArrives(QObject* watched, QFocusEvent& event);
  bool FocusLeaves(QObject* watched, QFocusEvent& event);
  // A control of the settings panel that gets the focus while the panel is
  // closed says where it is and how to open the panel.
  void NoteClosedSettings(QWidget& focused);
  bool IsSettingsControl(const QWidget& control) const;
  void TellCurrentReportRow();
  void LeaveReportRow();
  void ReturnToReportRow();
  void TellRunResult(const RunOutcome& outcome, const SpokenOutcome& heard);
  // What the run that just ended came to, read from its outcome and the
  // window's own state.
  SpokenOutcome HeardOutcome(const RunOutcome& outcome) const;
  void DescribeProgressStrip();
  void TellSettingsPanel(bool opened);
  // Keeps announcements back while a message box is up.
  void HoldSpeechForMessage(bool held);
  // The start-up hint is read with the number box as the window first
  // shows, after its title and the box, until a key is pressed or the focus
  // moves on.
  void DescribeStartUpHint();
  QString DigitCountTip() const;
  void ShowHint(const std::string& caption);

  // Writes the values kept for the progress strip and live boxes into them.
  void FlushDisplay();
  void HoldEventTurnsAtRunStart();

  WindowState state_;
  ClockRandomSource clockRandom_;
  RandomSource& random_;
  PrimeFactorSource& factors_;
  RunPresenter presenter_;
  MessageBox messageBox_;
  int outerWidthTwips_ = 0;
  bool shownOnce_ = false;
  Speech* speech_ = nullptr;
  std::unique_ptr<KeyRouting> keys_;
  QWidget* focusMovedByRun_ = nullptr;  // where the run that just ended put the focus
  int reportRowLeft_ = -1;              // the report's current row as the focus left it

  // The progress strip and live boxes as the runs last set them; written
  // into the controls by FlushDisplay.
  int progressMarks_ = 0;
  Decimal progressCount_;
  bool progressCounted_ = false;  // since the report was last cleared
  Decimal shownCount_;
  Decimal liveDiff_;
  Decimal liveSqr_;
  Decimal livePsq_;
  bool captionStale_ = false;
  bool countStale_ = false;
  bool liveStale_ = false;
  int callsSinceClockRead_ = 0;
  std::chrono::steady_clock::time_point nextEventTurn_;
  std::chrono::steady_clock::time_point nextDisplayWrite_;

  QLineEdit* txN = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;
  QFrame* Frame1 = nullptr;
  QLabel* lbProgress = nullptr;
  QListWidget* List1 = nullptr;
  QLineEdit* txFactors = nullptr;
  QFrame* Frame2 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txCenter = nullptr;
  QLineEdit* lbDiff = nullptr;
  QLineEdit* lbSqr = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* lbPsq = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label6 = nullptr;
  QFrame* Frame3 = nullptr;
  QPushButton* Command3 = nullptr;
  QRadioButton* optSqr = nullptr;
  QRadioButton* optPer = nullptr;
};

}  // namespace quorbel
