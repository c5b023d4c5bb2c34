// Every check of a run's verdicts reads the run's outcome, not its words:
// with the phrase table reworded, the report says other words and the
// command line's verdicts_exact and the window's announcements still judge
// every verdict.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/number_result.h"
#include "cli/proven_factors.h"
#include "engine/factor_run.h"
#include "engine/report_text.h"
#include "screen_reader_on.h"
#include "support/recording_host.h"
#include "window_fixture.h"

namespace quorbel::testing {
namespace {

// Answers with a factorization fixed in advance, right or wrong.
class ClaimedFactors final : public PrimeFactorSource {
 public:
  explicit ClaimedFactors(std::vector<PrimePower> claimed) : claimed_(std::move(claimed)) {}
  std::optional<std::vector<PrimePower>> Factor(UInt128) override { return claimed_; }

 private:
  std::vector<PrimePower> claimed_;
};

NumberResult Reported(const char* number, std::uint64_t seed) {
  RunSettings settings;
  settings.seed = seed;
  return RunNumber(number, 0, settings);
}

// 27 splits into 3 and 9, which the factor list calls composite.
NumberResult NonprimeReport() {
  ChosenDraws draws(DrawsForNonprimeTwentySeven());
  RecordingHost window(draws);
  window.numberText = "27";
  NumberResult report;
  report.number = "27";
  report.outcome = window.FactorCommand();
  return report;
}

TEST(RewordedReport, TheReportSaysTheTablesWords) {
  EXPECT_EQ(ReportLines(Reported("6", 68).outcome.steps), (std::vector<std::string>{"Prime number: 1 x 6", ""}));
  EXPECT_EQ(ReportLines(Reported("1225", 1).outcome.steps),
            (std::vector<std::string>{"Square of: 35 x 35", "", "Factor again for the root."}));
  EXPECT_EQ(ReportLines(NonprimeReport().outcome.steps),
            (std::vector<std::string>{"Trying the squares from ", "8 squared up to 13 squared", "", "Not prime: 27", "",
                                      "Odd trial 13 / 14 gives 3", "", "Not every factor is prime",
                                      "Double-click to test a factor", ""}));
}

// Each verdict is judged: a wrong one, or one made wrong by a claimed
// factorization, makes verdicts_exact false, where a check that no longer
// recognised the verdict would leave it true.
TEST(RewordedReport, VerdictsExactStillJudgesEveryVerdict) {
  const struct {
    const char* name;
    NumberResult report;
    std::optional<std::vector<PrimePower>> claimed;  // none: the library's own answers
    bool exact;
  } cases[] = {
      {"6 called prime", Reported("6", 68), std::nullopt, false},
      {"9 listed as prime", Reported("163593", 2), std::nullopt, false},
      {"91 = 13 * 7", Reported("91", 1), std::nullopt, true},
      {"root 7 claimed composite", Reported("49", 1), std::vector<PrimePower>{{49, 1}}, false},
      {"root 35 claimed prime", Reported("1225", 1), std::vector<PrimePower>{{35, 2}}, false},
      {"9 a nonprime", NonprimeReport(), std::nullopt, true},
      {"3 and 9 claimed prime", NonprimeReport(), std::vector<PrimePower>{{3, 1}, {9, 1}}, false},
  };
  for (const auto& c : cases) {
    NumberResult report = c.report;
    std::optional<ClaimedFactors> claimed;
    if (c.claimed) {
      claimed.emplace(*c.claimed);
      report.factorizations.clear();  // so that the claim is all the proof knows
    }
    PrimeFactorSource& library = claimed ? static_cast<PrimeFactorSource&>(*claimed) : LibraryPrimeFactors();
    EXPECT_EQ(ProveFactors(report, library).verdictsExact, c.exact) << c.name;
  }
}

class AnnouncementsHeard : protected ScreenReaderOn {
 protected:
  QStringList announced;

 private:
  void Heard(QAccessibleEvent* event) override {
    QAccessibleInterface* spoken = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && spoken != nullptr && spoken->role() == QAccessible::Notification) {
      announced << spoken->text(QAccessible::Name);
    }
  }
};

class RewordedWindowTest : protected AnnouncementsHeard, public WindowTest {};

// Read with New #, where the focus goes after a run.
TEST_F(RewordedWindowTest, TheRunsResultIsStillAnnouncedInTheTablesWords) {
  const struct {
    const char* number;
    const char* result;
  } cases[] = {{"97", "Prime number: 1 x 97"}, {"169", "Square of: 13 x 13"}, {"91", "Factors 13 x 7"}};
  for (const auto& c : cases) {
    announced.clear();
    Factor(c.number);
    EXPECT_TRUE(announced.isEmpty()) << c.number;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Button("Command2"))->text(QAccessible::Description), c.result)
        << c.number;
  }
  EXPECT_EQ(Box("txFactors").text(), "13 x 7");
}

}  // namespace
}  // namespace quorbel::testing
