#include "engine/run_outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "engine/report_text.h"
#include "support/recording_host.h"

namespace quorbel::testing {
namespace {

struct Ending {
  const char* name;
  const char* number;
  std::vector<float> draws;
  std::optional<OutcomeKind> kind;
  std::vector<ListedFactor> factors;
  std::optional<long long> candidates;
  std::optional<int> error;
};

std::ostream& operator<<(std::ostream& out, const Ending& ending) { return out << ending.name; }

class RunOutcomeTest : public ::testing::TestWithParam<Ending> {};

// Each way a run ends gives its kind, the factors it listed with their
// verdicts, its count and error; the report list holds the outcome's steps
// in the renderer's words, line for line.
TEST_P(RunOutcomeTest, TellsHowTheRunEndedAndHoldsTheListsLines) {
  const Ending& ending = GetParam();
  ChosenDraws draws(ending.draws);
  RecordingHost window(draws);
  window.numberText = ending.number;
  // Esc from the first pump turn on, which the primality test before the
  // search already gives: the search stops at its first candidate.
  if (ending.kind == OutcomeKind::kStopped) window.onTurn = [&window] { window.state.bCancel = true; };
  const RunOutcome outcome = window.FactorCommand();

  EXPECT_EQ(outcome.kind, ending.kind);
  EXPECT_EQ(outcome.factors, ending.factors);
  EXPECT_EQ(FactorLine(outcome.factors), window.report.factors);
  ASSERT_EQ(outcome.candidates.has_value(), ending.candidates.has_value());
  if (ending.candidates) {
    EXPECT_EQ(*outcome.candidates, static_cast<UInt128>(*ending.candidates));
  }
  ASSERT_EQ(outcome.error.has_value(), ending.error.has_value());
  if (ending.error) {
    EXPECT_EQ(outcome.error->Number(), *ending.error);
  }
  EXPECT_EQ(ReportLines(outcome.steps), window.report.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RunOutcomeTest,
    ::testing::Values(
        Ending{"PrimeRootSquare", "49", {}, OutcomeKind::kSquare, {{7, true}, {7, true}}, {}, {}},
        Ending{"CompositeRootSquare", "144", {}, OutcomeKind::kSquare, {}, {}, {}},
        Ending{"Prime", "97", {}, OutcomeKind::kPrime, {}, {}, {}},
        Ending{"Factored", "91", {DrawForWitness(2, 91)}, OutcomeKind::kFactored, {{13, true}, {7, true}}, 3, {}},
        Ending{
            "Nonprimes", "27", DrawsForNonprimeTwentySeven(), OutcomeKind::kNonprimes, {{3, true}, {9, false}}, 1, {}},
        Ending{"Stopped", "91", {DrawForWitness(2, 91)}, OutcomeKind::kStopped, {}, 1, {}},
        Ending{"Error", "1.6e28", {}, OutcomeKind::kError, {}, {}, 6},
        Ending{"Refused", "abc", {}, std::nullopt, {}, {}, {}}),
    [](const ::testing::TestParamInfo<Ending>& run) { return std::string(run.param.name); });

// The steps of a divisor carry how it was found and its values.
TEST(RunOutcome, DivisorStepsCarryTheMethodAndTheValues) {
  const struct {
    const char* number;
    float draw;
    ReportStep divisor;
  } cases[] = {
      {"91", DrawForWitness(2, 91), {.kind = StepKind::kDivisor, .candidate = 26, .distance = 65, .divisor = 13}},
      {"6",
       DrawForWitness(2, 6),
       {.kind = StepKind::kDivisor,
        .method = DivisorMethod::kTrialDivision,
        .candidate = 5,
        .distance = 1,
        .divisor = 3}},
  };
  for (const auto& c : cases) {
    ChosenDraws draws({c.draw});
    RecordingHost window(draws);
    window.numberText = c.number;
    const RunOutcome outcome = window.FactorCommand();
    ASSERT_GE(outcome.steps.size(), 6U) << c.number;
    EXPECT_EQ(outcome.steps[3], (ReportStep{.kind = StepKind::kComposite, .value = Decimal::FromText(c.number)}))
        << c.number;
    EXPECT_EQ(outcome.steps[5], c.divisor) << c.number;
  }
}

}  // namespace
}  // namespace quorbel::testing
