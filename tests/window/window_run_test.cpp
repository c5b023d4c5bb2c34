// Factor runs in the real window, observed from inside the run through its
// event pump: the locked controls, Esc, the live display, the search window
// setting, the test number generator and the message box.
#include <QScrollBar>
#include <QStyle>

#include "engine/candidate_steps.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

// Int(Sqr(N)) of kEndlessWalk.
constexpr long long kEndlessWalkRoot = 27386127875270;

// The candidate count that the progress strip's tool tip shows.
long long CandidatesShown(const QLabel& strip) {
  // The tip starts with a space, as in " 42 perfect square sums", so splitting at spaces leaves
  // field 0 empty and puts the count in field 1.
  QString tip = strip.toolTip();
  EXPECT_TRUE(tip.endsWith(" perfect square sums")) << tip.toStdString();
  return tip.section(' ', 1, 1).toLongLong();
}

// The application has no focus widget while none of its windows is active, and a key event needs a
// widget to go to; the caller's widget then takes it.
void PressEsc(QWidget& fallback) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &fallback, Qt::Key_Escape);
}

TEST_F(WalkingWindowTest, FactorLocksTheInputsDuringItsRunAndRestoresThemAfter) {
  struct Seen {
    bool factorEnabled, newEnabled, updateEnabled, numberLocked, centerLocked;
    QString hint;
  } during{};
  // Set up before the run, because Factor returns only once the run has ended. The callback runs
  // inside it and only records; the checks wait until the run is over.
  AtNextTurn([&] {
    during = {Button("Command1").isEnabled(), Button("Command2").isEnabled(), Button("Command3").isEnabled(),
              Box("txN").isReadOnly(),        Box("txCenter").isReadOnly(),   Get<QLabel>("Label1").text()};
    // Without this the walk would go on for trillions of candidates.
    form.State().bCancel = true;
  });
  Factor(kEndlessWalk);

  EXPECT_FALSE(during.factorEnabled);
  EXPECT_FALSE(during.newEnabled);
  // The live display can be switched while a search runs, so its button stays enabled.
  EXPECT_TRUE(during.updateEnabled);
  EXPECT_TRUE(during.numberLocked);
  EXPECT_TRUE(during.centerLocked);
  EXPECT_EQ(during.hint, "Evaluating... \nPress Esc to stop");

  EXPECT_TRUE(Button("Command1").isEnabled());
  EXPECT_TRUE(Button("Command2").isEnabled());
  EXPECT_FALSE(Box("txN").isReadOnly());
  EXPECT_FALSE(Box("txCenter").isReadOnly());
  EXPECT_EQ(Get<QLabel>("Label1").text(), "");
  EXPECT_EQ(QApplication::focusWidget(), &Button("Command2"));
}

TEST_F(WalkingWindowTest, EscStopsTheSearchAfterTheCurrentCandidate) {
  // At the first turn, and past the long-search warning, whose "Composite"
  // line names no divisor; the first turn itself may come on either side.
  const long long warningAt = static_cast<long long>(kLongSearchWarningAt);
  // The second value lies past the warning, so that pass must find the "Composite" line's
  // companion in the report; the first pass expects it only if the search got that far.
  for (const long long escAtLeast : {1LL, warningAt + 1}) {
    SCOPED_TRACE(escAtLeast);
    QLabel& strip = Get<QLabel>("lbProgress");
    long long shownAtEsc = 0;
    WhenShown(escAtLeast, [&] {
      shownAtEsc = CandidatesShown(strip);
      PressEsc(form);
    });
    Factor(kEndlessWalk);

    ASSERT_GE(shownAtEsc, escAtLeast);
    const long long evaluated = CandidatesShown(strip);
    // The candidate in hand when Esc arrives is still finished and counted: Esc at a count of 1
    // ends the run at 2.
    EXPECT_EQ(evaluated, shownAtEsc + 1);
    EXPECT_EQ(Box("txFactors").text(), "");
    const QStringList lines = ReportLines();
    // Compares both ways: the line must be there once the count reaches the warning, and must be
    // missing below it.
    EXPECT_EQ(lines.contains("Probable semiprime (comprises 2 similarly sized primes)."), evaluated >= warningAt);
    for (const QString& line : lines) {
      for (const char* divisorLine : {"Sqr Diff:", "Gen Num:", "Factoring complete", "Factors:"}) {
        EXPECT_FALSE(line.startsWith(QLatin1String(divisorLine))) << line.toStdString();
      }
    }
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST_F(WalkingWindowTest, LiveBoxesShowTheCurrentCandidateOnlyWithUpdateOn) {
  const Decimal N = Decimal::FromText(kEndlessWalk);
  for (const bool live : {false, true}) {
    SCOPED_TRACE(live ? "live update on" : "live update off");
    // The button toggles, so it is clicked only when the state differs from the one wanted.
    if (form.State().bLiveUpdate != live) {
      QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
    }
    long long shown = 0;
    std::string sqr, psq, diff;
    WhenSearching([&] {
      shown = CandidatesShown(Get<QLabel>("lbProgress"));
      sqr = Box("lbSqr").text().toStdString();
      psq = Box("lbPsq").text().toStdString();
      diff = Box("lbDiff").text().toStdString();
      form.State().bCancel = true;
    });
    Factor(kEndlessWalk);

    // Still 0 if the callback never ran, in which case the texts below would be empty.
    ASSERT_GT(shown, 0);
    if (live) {
      // The count is 1 at the first root, so a count of 5 goes with the first root plus 4. Decimal
      // holds the square, which has 27 digits and would overflow a long long.
      const Decimal root = Decimal(kEndlessWalkFirstRoot) + (shown - 1);
      EXPECT_EQ(sqr, root.ToText());
      EXPECT_EQ(psq, (root * root).ToText());
      EXPECT_EQ(diff, (N - root).ToText());
    } else {  // the values the search starts with
      EXPECT_EQ(sqr, Decimal(kEndlessWalkRoot).ToText());
      EXPECT_EQ(psq, ((kEndlessWalkRoot + Decimal(1)) * (kEndlessWalkRoot + Decimal(1))).ToText());
      EXPECT_EQ(diff, N.ToText());
    }
  }
}

// With 1.76 in the centre box the window starts at 1.76 % of N and is N wide: for N =
// 1000036000099 the lower bound 17600633601.74 is cut to 17600633601, and adding N gives the upper
// one.
TEST_F(WalkingWindowTest, PercentOfNPlacesTheWindowAtThatShareOfN) {
  QTest::mouseClick(&Get<QRadioButton>("optPer"), Qt::LeftButton);
  AtNextTurn([&] { form.State().bCancel = true; });
  Factor(kSlowSemiprime);
  const QStringList lines = ReportLines();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "Evaluating number against perfect squares between: ");
  // Int(0.0176 * N) and Int(1.0176 * N).
  EXPECT_EQ(lines[1], "17600633601^2 and 1017636633700^2");
}

// Each draw is tried with and without Shift, and the even number is the odd one plus 1. The last
// draw is the largest float below 1, which must still give 14 digits.
TEST_F(WindowTest, NewNumberDrawsAnOddNumberOrAnEvenOneAfterShift) {
  const struct {
    float draw;
    bool shift;
    const char* number;
  } cases[] = {{0.0f, false, "1"},
               {0.0f, true, "2"},
               {0.5f, false, "49999999999999"},
               {0.5f, true, "50000000000000"},
               {0.99999994f, false, "99999994039535"},
               {0.99999994f, true, "99999994039536"}};
  for (const auto& draw : cases) {
    random.DrawAlways(draw.draw);
    if (draw.shift) {
      // The key is pressed and released before the button is clicked, so the form has to remember
      // it until then.
      QTest::keyClick(&Box("txN"), Qt::Key_Shift);
    }
    QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
    EXPECT_EQ(Box("txN").text(), draw.number) << draw.draw << (draw.shift ? " shifted" : "");
    // The flag lasts for one number only; left set, it would make the next unshifted case even.
    EXPECT_FALSE(form.State().bShift);
    EXPECT_EQ(QApplication::focusWidget(), &Button("Command1"));
  }
}

// Uses a form of its own without the fixture's fixed draws, so it checks properties that hold for
// whatever number comes up.
TEST(WindowClockTest, NewNumbersAreOddWithAtMostFourteenDigits) {
  Form1 form;
  auto* number = form.findChild<QLineEdit*>("txN");
  auto* newNumber = form.findChild<QPushButton*>("Command2");
  for (int i = 0; i < 50; ++i) {
    newNumber->click();
    const QString text = number->text();
    EXPECT_LE(text.size(), 14) << text.toStdString();
    EXPECT_TRUE(text.back().digitValue() % 2 == 1) << text.toStdString();
    // The round trip fails for leading zeros, a sign or an exponent: "007" would come back as "7".
    EXPECT_EQ(text, QString::number(text.toLongLong())) << "plain digits";
  }
}

TEST_F(WindowTest, MessagesGoToTheMessageBox) {
  // 28 digits, one more than the limit.
  Factor("1234567890123456789012345678");
  EXPECT_EQ(messages, QStringList{"Integers cannot exceed 27 digits in this implementation."});
  EXPECT_TRUE(ReportLines().isEmpty());
}

TEST_F(WalkingWindowTest, ReportScrollsAsFarAsItsWidestLine) {
  Box("txCenter").setText("900000000000000000000");  // far out: long lines, no divisor for 340186 candidates
  AtNextTurn([&] { form.State().bCancel = true; });
  Factor(kSlowSemiprime);
  auto& list = Get<QListWidget>("List1");
  // Lets the list lay out its new rows, so that the scroll range and viewport width read below are
  // current.
  QApplication::processEvents();
  int widest = 0;
  for (const QString& line : ReportLines()) {
    widest = std::max(widest, list.fontMetrics().horizontalAdvance(line));
  }
  const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
  EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
  // The range is the part of the content that does not fit, with one scroll bar's width of room
  // after the widest line: 900 pixels of text, a 16 pixel bar and a 300 pixel viewport give 616.
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), widest + scrollBar - list.viewport()->width());

  // Left and Right scroll across the whole range by keyboard, and no farther.
  list.setFocus();
  QScrollBar& across = *list.horizontalScrollBar();
  // Right comes first, so that Left starts from the far end and has the whole range to cross.
  for (const auto& [arrow, end] : {std::pair{Qt::Key_Right, across.maximum()}, std::pair{Qt::Key_Left, 0}}) {
    // No scroll position is -1, so at least one key is pressed; the loop ends when a press no
    // longer moves the bar.
    int before = -1;
    while (across.value() != before) {
      before = across.value();
      QTest::keyClick(&list, arrow);
    }
    EXPECT_EQ(across.value(), end) << (arrow == Qt::Key_Right ? "Right" : "Left");
  }

  form.ClearReport();
  // Fits the range again after clearing; with no lines left it must drop to 0 and the bar must go.
  form.FitListScroll();
  QApplication::processEvents();
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace quorbel
