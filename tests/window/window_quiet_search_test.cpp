// Searches in the real window with the number's prime factors known: the
// live display still shows every candidate, and a 27-digit semiprime whose
// first divisor lies trillions of candidates away is reported at once.
#include "window_fixture.h"

namespace quorbel {
namespace {

TEST_F(WindowTest, UpdateOnShowsEveryCandidateAndEscStopsTheSearch) {
  QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  ASSERT_TRUE(form.State().bLiveUpdate);
  // The strip and the live boxes are written together, at the turns that
  // write the display: each time, the candidate shown is the count's.
  QStringList candidatesSeen;
  QList<long long> countsSeen;
  auto look = [&] {
    candidatesSeen << Box("lbSqr").text();
    countsSeen << Get<QLabel>("lbProgress").toolTip().section(' ', 1, 1).toLongLong();
  };
  WhenSearching([&] {
    look();
    // At the next turn that writes the display, the count shown is the
    // search's own; Esc then stops it after one more candidate.
    WhenShownAnew([&] {
      look();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
  });
  Factor(kEndlessWalk);

  ASSERT_EQ(candidatesSeen.size(), 2);
  EXPECT_NE(candidatesSeen[0], candidatesSeen[1]) << "the live boxes move during the run";
  EXPECT_GT(countsSeen[0], 0);
  const long long beforeFirst = candidatesSeen[0].toLongLong() - countsSeen[0];
  EXPECT_EQ(candidatesSeen[1].toLongLong() - countsSeen[1], beforeFirst) << "one candidate a count";
  const long long atEsc = countsSeen[1];
  EXPECT_EQ(Get<QLabel>("lbProgress").toolTip(), QStringLiteral(" %1 perfect square sums").arg(atEsc + 1));
  EXPECT_EQ(Box("lbSqr").text().toLongLong(), kEndlessWalkFirstRoot + atEsc) << "the last candidate evaluated";
  EXPECT_EQ(Box("txFactors").text(), "");
  EXPECT_FALSE(ReportLines().contains("Factoring complete: 2 prime factors"));
}

TEST_F(WindowTest, TwentySevenDigitSemiprimeIsReportedAtOnceWithUpdateOff) {
  ASSERT_FALSE(form.State().bLiveUpdate);
  Factor(kEndlessWalk);

  const QStringList lines = ReportLines();
  EXPECT_TRUE(lines.contains("Gen Num: 88085712935750 , 750000000000576914287064393  =  GCD: 25000000000013"));
  EXPECT_TRUE(lines.contains("Factoring complete: 2 prime factors"));
  EXPECT_EQ(Box("txFactors").text(), "25000000000013 * 30000000000011");
  EXPECT_EQ(Get<QLabel>("lbProgress").toolTip(), " 12500000000006 perfect square sums");
  EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace quorbel
