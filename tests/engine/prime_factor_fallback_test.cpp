// A search whose prime factors cannot be had, or do not multiply back to its
// number, evaluates every candidate and reports what it always did.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/factor_run.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

// Gives the same answer for every number it is asked about.
class FixedFactors final : public PrimeFactorSource {
 public:
  explicit FixedFactors(std::optional<std::vector<PrimePower>> answer) : answer_(std::move(answer)) {}
  std::optional<std::vector<PrimePower>> Factor(UInt128) override {
    ++asked;
    return answer_;
  }
  int asked = 0;

 private:
  std::optional<std::vector<PrimePower>> answer_;
};

TEST(PrimeFactorFallback, MissingOrWrongFactorsLeaveEveryCandidateEvaluated) {
  const struct {
    const char* what;
    std::optional<std::vector<PrimePower>> answer;
  } sources[] = {{"no factors", std::nullopt}, {"factors of another number", std::vector<PrimePower>{{7, 1}, {11, 1}}}};
  for (const auto& source : sources) {
    SCOPED_TRACE(source.what);
    ChosenDraws draws({DrawForWitness(2, 91)});
    FixedFactors factors(source.answer);
    RecordingHost window(draws, factors);
    window.numberText = "91";
    bool turnAfterTheFirstCandidate = false;
    window.onTurn = [&] { turnAfterTheFirstCandidate = turnAfterTheFirstCandidate || window.Candidates() == 1; };
    window.FactorCommand();

    EXPECT_EQ(factors.asked, 1);
    EXPECT_TRUE(turnAfterTheFirstCandidate) << "the first candidate was evaluated on its own";
    EXPECT_EQ(window.report.lines,
              SearchReport("15^2 and 24^2", {DivisorLines("91", "Sqr Diff: 26 , 65  =  GCD: 13"), CompleteLines(2)}));
    EXPECT_EQ(window.report.factors, "13 * 7");
    EXPECT_EQ(window.report.ProgressToolTipText(), " 3 perfect square sums");
  }
}

}  // namespace
}  // namespace quorbel::testing
