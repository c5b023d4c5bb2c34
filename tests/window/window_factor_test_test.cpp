// The factor test: a double-click on a number in txFactors factors it at
// once, below the report, also in the middle of another run.
#include "window_fixture.h"

namespace quorbel {
namespace {

TEST_F(WindowTest, DoubleClickFactorsTheNumberBelowTheReport) {
  Factor("24");
  ASSERT_EQ(Box("txFactors").text(), "3 * 2 * 4");
  const QStringList before = ReportLines();
  // The line "3 * 2 * 4" has its factors at 0, 4 and 8, so index 8 hits the 4.
  DoubleClickFactorAt(8);

  EXPECT_EQ(Box("txN").text(), "4");
  EXPECT_EQ(Box("txN").toolTip(), " 1 digits");
  EXPECT_TRUE(form.State().bTestFactor);
  const QStringList after = ReportLines();
  ASSERT_GT(after.size(), before.size());
  // The old lines must stand unchanged at the top; what follows their count is what the factor
  // test added.
  EXPECT_EQ(after.mid(0, before.size()), before);
  EXPECT_EQ(after.mid(before.size()), (QStringList{"Perfect Square: 2 * 2", ""}));
  EXPECT_EQ(Box("txFactors").text(), "2 * 2");
  EXPECT_TRUE(Button("Command1").isEnabled()) << "nothing was locked";
}

TEST_F(WindowTest, DoubleClickOnWhatIsNoWholeNumberDoesNothing) {
  const struct {
    const char* factors;
    int index;
  } cases[] = {
      // the selections: "*", "*", "*", "", "", "1e30" (beyond the range), "12abc", "&h1F"
      {"*", 0}, {" * ", 1}, {"3 * 2", 2}, {"", 0}, {"3 * 2", 1}, {"1e30 * 7", 1}, {"12abc * 7", 0}, {"&h1F * 7", 2}};
  for (const auto& clicked : cases) {
    SCOPED_TRACE(clicked.factors);
    Box("txN").setText("91");
    Box("txFactors").setText(clicked.factors);
    // DoubleClickFactorAt reads the character at its index, which an empty line does not have, so
    // this click goes to the middle of the box.
    if (*clicked.factors == '\0') {
      QTest::mouseDClick(&Box("txFactors"), Qt::LeftButton);
    } else {
      DoubleClickFactorAt(clicked.index);
    }
    // A test that had started would have written its own number over the 91.
    EXPECT_EQ(Box("txN").text(), "91");
    EXPECT_FALSE(form.State().bTestFactor);
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST_F(WindowTest, APrimeFactorTestLeavesTheNextFactorRunStoppingAtItsFirstDivisor) {
  Box("txFactors").setText("97");
  // The test of a prime ends with bTestFactor still set, and the flag carries over into the run
  // from Command1 below.
  DoubleClickFactorAt(0);
  EXPECT_EQ(ReportLines(), (QStringList{"Prime: 1 * 97", ""}));
  EXPECT_TRUE(form.State().bTestFactor);

  Factor("1155");  // 3 * 5 * 7 * 11: one divisor, then the rest as one factor
  const QStringList factors = Box("txFactors").text().split(" * ");
  ASSERT_EQ(factors.size(), 2) << Box("txFactors").text().toStdString();
  EXPECT_EQ(factors[0].toInt() * factors[1].toInt(), 1155);
  EXPECT_TRUE(ReportLines().contains("Some factors are nonprimes"));
  EXPECT_FALSE(form.State().bTestFactor) << "cleared by the nonprime cofactor";
}

TEST_F(WindowTest, EscWhileIdleEndsTheNextFactorTestAtItsFirstCandidate) {
  QTest::keyClick(&Box("txN"), Qt::Key_Escape);
  ASSERT_TRUE(form.State().bCancel);
  Box("txFactors").setText(kSlowSemiprime);
  DoubleClickFactorAt(0);

  // The count of 1 shows that the search did start and then stopped on the bCancel left by Esc. No
  // divisor was found, so the factor line keeps its number.
  EXPECT_EQ(Get<QLabel>("lbProgress").toolTip(), " 1 perfect square sums");
  EXPECT_TRUE(form.State().bCancel);
  EXPECT_EQ(Box("txFactors").text(), kSlowSemiprime);
}

TEST_F(WindowTest, DoubleClickDuringASearchRunsToItsEndBeforeTheSearchGoesOn) {
  // With Update on the search walks every candidate and would not end; once
  // Update is off it counts its way to the divisor at once.
  QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  ASSERT_TRUE(form.State().bLiveUpdate);
  QStringList linesWhenNestedRunEnded;
  // This has to be set up before Factor, which returns only when the outer run is over; the action
  // runs from an event turn inside that run.
  WhenSearching([&] {
    Box("txFactors").setText("91");
    DoubleClickFactorAt(0);
    linesWhenNestedRunEnded = ReportLines();
    EXPECT_EQ(Box("txFactors").text(), "13 * 7");
    EXPECT_FALSE(Button("Command1").isEnabled()) << "the outer run still goes on";
    // The second click switches Update off again, without which the outer search would not reach
    // its divisor and Factor would not return.
    QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  });
  Factor(kEndlessWalk);

  ASSERT_TRUE(linesWhenNestedRunEnded.contains("Factoring complete: 2 prime factors"));
  const QStringList lines = ReportLines();
  // The nested run's lines come first and whole, and the outer run's result follows them.
  EXPECT_EQ(lines.mid(0, linesWhenNestedRunEnded.size()), linesWhenNestedRunEnded);
  EXPECT_TRUE(lines.mid(linesWhenNestedRunEnded.size()).contains(QStringLiteral("Composite: ") + kEndlessWalk));
  EXPECT_EQ(Box("txFactors").text(), "25000000000013 * 30000000000011");
  EXPECT_TRUE(Button("Command1").isEnabled());
}

}  // namespace
}  // namespace quorbel
