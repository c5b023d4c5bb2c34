/*
 * Compares the text ReportLine gives for single steps, and FactorLine for short factor lists, with
 * literal strings, so a changed space or dot fails here.
 */
#include "engine/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbel {
namespace {

// Each line's wording, pinned once: the engine's other tests compare whole
// reports built from these.
TEST(ReportText, EachStepHasItsLine) {
  // Fields left out keep their defaults: the first kDivisor row sets no method, so it also pins
  // that the default method prints as Sqr Diff.
  const struct {
    ReportStep step;
    const char* line;
  } cases[] = {
      {{.kind = StepKind::kBlank}, ""},
      {{.kind = StepKind::kWindowHeading}, "Evaluating number against perfect squares between: "},
      {{.kind = StepKind::kWindowBounds, .value = 15, .upper = 24}, "15^2 and 24^2"},
      {{.kind = StepKind::kPrime, .quoted = "97 "}, "Prime: 1 * 97 "},
      {{.kind = StepKind::kPerfectSquare, .value = 12}, "Perfect Square: 12 * 12"},
      {{.kind = StepKind::kComposite, .value = 91}, "Composite: 91"},
      {{.kind = StepKind::kDivisor, .candidate = 26, .distance = 65, .divisor = 13}, "Sqr Diff: 26 , 65  =  GCD: 13"},
      {{.kind = StepKind::kDivisor,
        .method = DivisorMethod::kTrialDivision,
        .candidate = 5,
        .distance = 1,
        .divisor = 3},
       "Gen Num: 5 , 1  =  GCD: 3"},
      {{.kind = StepKind::kSemiprimeWarning}, "Probable semiprime (comprises 2 similarly sized primes)."},
      {{.kind = StepKind::kLongTimeWarning}, "Factoring may require a long time... (or press Esc to cancel)."},
      {{.kind = StepKind::kAllPrime, .value = 2}, "Factoring complete: 2 prime factors"},
      {{.kind = StepKind::kSomeNonprime}, "Some factors are nonprimes"},
      {{.kind = StepKind::kFactorRootHint}, "To factor the root, click Factor again."},
      {{.kind = StepKind::kFactorTestHint}, "Double-click a factor to test it"},
      {{.kind = StepKind::kProductMismatch}, "Error.............!!!!!!!!!!!!!!!"},
  };
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run shows each line
  // that differs.
  for (const auto& c : cases) EXPECT_EQ(ReportLine(c.step), c.line);
}

TEST(ReportText, FactorLineJoinsTheFactorsInOrder) {
  EXPECT_EQ(FactorLine({}), "");
  EXPECT_EQ(FactorLine({{13, true}}), "13");
  // 35 is marked false and 3 comes twice: the line shows no verdict, and neither sorts nor merges
  // the values.
  EXPECT_EQ(FactorLine({{3, true}, {35, false}, {3, true}}), "3 * 35 * 3");
}

}  // namespace
}  // namespace quorbel
