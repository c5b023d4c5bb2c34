#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <vector>

#include "primality/random_source.h"
#include "support/switchable_factors.h"
#include "window/form1.h"

namespace quorbel {

// Draws that cycle through a fixed list, so that runs repeat exactly; the
// first draw is settable for the test number generator.
class CyclingRandom final : public RandomSource {
 public:
  void Reseed() override {}
  void DrawAlways(float draw) {
    draws = {draw};
    next = 0;
  }
  float Next() override {
    const float draw = draws[next];
    next = (next + 1) % draws.size();
    return draw;
  }

  std::vector<float> draws = {0.15f, 0.35f, 0.55f, 0.75f, 0.95f};
  std::size_t next = 0;
};

// Calls back once the strip's tool tip is written with another text than
// it had: from the event queue, at the pump turn that wrote it.
class StripWatch final : public QObject {
 public:
  StripWatch(QLabel& strip, QObject& window, std::function<void()> action)
      : QObject(&window), strip_(strip), window_(window), shown_(strip.toolTip()), action_(std::move(action)) {
    strip_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTipChange && strip_.toolTip() != shown_) {
      strip_.removeEventFilter(this);
      QMetaObject::invokeMethod(&window_, std::move(action_), Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  QLabel& strip_;
  QObject& window_;
  QString shown_;
  std::function<void()> action_;
};

// Handles events, waiting for each, until the condition holds: what a timer
// or the window system brings is waited for however late a loaded machine
// lets it come, and only ctest's timeout ends a wait for what never comes.
template <typename Condition>
void ProcessEventsUntil(Condition condition) {
  while (!condition()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// The real window, shown and active, with message boxes recorded instead of
// shown.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : form(random, factorSource) {
    form.SetMessageBox([this](const QString& text) { messages.push_back(text); });
    form.show();
    form.activateWindow();
    ProcessEventsUntil([this] { return form.isActiveWindow(); });
  }

  template <typename Control>
  Control& Get(const char* name) {
    auto* control = form.findChild<Control*>(QLatin1String(name));
    if (control == nullptr) {
      ADD_FAILURE() << "no control " << name;
      std::abort();
    }
    return *control;
  }
  QLineEdit& Box(const char* name) { return Get<QLineEdit>(name); }
  QPushButton& Button(const char* name) { return Get<QPushButton>(name); }

  QStringList ReportLines() {
    QStringList lines;
    auto& list = Get<QListWidget>("List1");
    for (int row = 0; row < list.count(); ++row) {
      lines << list.item(row)->text();
    }
    return lines;
  }

  // Runs the action at the next event pump turn, that is from inside a run
  // when a run is started next.
  void AtNextTurn(std::function<void()> action) { QTimer::singleShot(0, &form, std::move(action)); }

  // Runs the action at the first event pump turn after the search has shown
  // a candidate count, which it does from its first candidate on.
  void WhenSearching(std::function<void()> action) { WhenShown(1, std::move(action)); }

  // Runs the action at the first event pump turn that writes a count of at
  // least `candidates` into the progress strip, once the turn's writes are
  // done: the run is driven to that count, however many candidates pass
  // between two turns on this machine.
  void WhenShown(long long candidates, std::function<void()> action) {
    Get<QLabel>("lbProgress").setToolTip(QString());
    WhenShownAtLeast(candidates, std::move(action));
  }

  void WhenShownAtLeast(long long candidates, std::function<void()> action) {
    WhenShownAnew([this, candidates, action = std::move(action)] {
      if (form.ShownCandidates() >= candidates) {
        action();
      } else {
        WhenShownAtLeast(candidates, action);
      }
    });
  }

  // Runs the action at the next event pump turn that writes the progress
  // strip's count anew, once the turn's writes are done: the strip and the
  // live boxes then show the search as it is. (The display is written at
  // some turns only.)
  void WhenShownAnew(std::function<void()> action) {
    new StripWatch(Get<QLabel>("lbProgress"), form, std::move(action));
  }

  // Types the number into txN and clicks Factor.
  void Factor(const QString& number) {
    Box("txN").setText(number);
    QTest::mouseClick(&Button("Command1"), Qt::LeftButton);
  }

  // Double-clicks the character at the index of txFactors' text.
  void DoubleClickFactorAt(int index) {
    QLineEdit& factors = Box("txFactors");
    factors.setCursorPosition(index);
    const QRect caret = factors.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int glyph = factors.fontMetrics().horizontalAdvance(factors.text().at(index));
    QTest::mouseDClick(&factors, Qt::LeftButton, Qt::NoModifier,
                       QPoint(caret.center().x() + glyph / 2, caret.center().y()));
  }

  int Px(int twipsX) const { return (twipsX * form.logicalDpiX() + 720) / 1440; }

  CyclingRandom random;
  SwitchableFactors factorSource;
  Form1 form;
  QStringList messages;
};

// The window with searches that evaluate every candidate, as they do when
// the number's prime factors are not known: for watching a long search.
class WalkingWindowTest : public WindowTest {
 protected:
  WalkingWindowTest() { factorSource.known = false; }
};

// Two primes whose product a search that evaluates every candidate splits
// at its 239964th candidate, where 91 takes 3: a run that ends by itself, in
// a time that depends on the machine, so a test must not count on its still
// going at the first event turn, which comes only some milliseconds in.
inline constexpr const char* kSlowSemiprime = "1000036000099";  // 1000003 * 1000033

// Its first divisor lies trillions of candidates away: a search that
// evaluates every candidate runs until it is stopped, so a test can stop it
// at any turn on any machine.
inline constexpr const char* kEndlessWalk = "750000000000665000000000143";  // 25000000000013 * 30000000000011
// Its search's first candidate root, Int(1.76 * Int(Sqr(N))) + Int(Sqr(N)).
inline constexpr long long kEndlessWalkFirstRoot = 75585712935745;

}  // namespace quorbel
