// Searches in the real window with the number's prime factors known: the
// live display still shows every candidate, and a 27-digit semiprime whose
// first divisor lies trillions of candidates away is reported at once.
#include "window_fixture.h"

namespace quorbel {
namespace {

TEST_F(WindowTest, UpdateOnShowsEveryCandidateAndEscStopsTheSearch) {
  QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  ASSERT_TRUE(form.State().bLiveUpdate);
  QStringList candidatesSeen;
  QString countAtEsc;
  WhenSearching([&] {
    candidatesSeen << Box("lbSqr").text();
    AtNextTurn([&] {
      candidatesSeen << Box("lbSqr").text();
      countAtEsc = Get<QLabel>("lbProgress").toolTip();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
  });
  Factor(kEndlessWalk);

  ASSERT_EQ(candidatesSeen.size(), 2);
  EXPECT_NE(candidatesSeen[0], candidatesSeen[1]) << "the live boxes move during the run";
  const long long atEsc = countAtEsc.section(' ', 1, 1).toLongLong();
  EXPECT_GT(atEsc, 0);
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
