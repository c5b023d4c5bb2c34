/*
 * Turns a run's recorded steps and factors into display text by setting their values between the
 * phrases of kReportPhrases. ReportLine words one step, ReportLines maps a whole run in order, and
 * FactorLine joins the factor values alone. Nothing is stored between calls, so the same steps
 * give the same lines.
 */
#include "engine/report_text.h"

#include <cstddef>

#include "engine/report_phrases.h"

namespace quorbel {

namespace {

std::string DivisorLine(const ReportStep& step, const ReportPhrases& words) {
  const char* method = step.method == DivisorMethod::kTrialDivision ? words.trialDivision : words.squareDifference;
  // With the phrases in report_phrases.cpp, a trial division with candidate 10, distance 9 and
  // divisor 3 reads "Gen Num: 10 , 9  =  GCD: 3".
  return method + step.candidate.ToText() + words.candidateJoiner + step.distance.ToText() + words.divisorJoiner +
         step.divisor.ToText();
}

}  // namespace

std::string ReportLine(const ReportStep& step) {
  const ReportPhrases& words = kReportPhrases;
  switch (step.kind) {
    case StepKind::kBlank: return "";
    case StepKind::kWindowHeading: return words.windowHeading;
    case StepKind::kWindowBounds:
      return step.value.ToText() + words.squared + words.boundsJoiner + step.upper.ToText() + words.squared;
    // Uses the quoted text rather than a Decimal, so the number appears just as the box held it.
    case StepKind::kPrime: return words.prime + step.quoted;
    case StepKind::kPerfectSquare: {
      const std::string root = step.value.ToText();
      return words.perfectSquare + root + words.times + root;
    }
    case StepKind::kComposite: return words.composite + step.value.ToText();
    case StepKind::kDivisor: return DivisorLine(step, words);
    case StepKind::kSemiprimeWarning: return words.semiprimeWarning;
    case StepKind::kLongTimeWarning: return words.longTimeWarning;
    case StepKind::kAllPrime: return words.allPrime + step.value.ToText() + words.allPrimeEnd;
    case StepKind::kSomeNonprime: return words.someNonprime;
    case StepKind::kFactorRootHint: return words.factorRootHint;
    case StepKind::kFactorTestHint: return words.factorTestHint;
    case StepKind::kProductMismatch: return words.productMismatch;
  }
  // Reached only by a kind outside the enumerators, since every listed case returns.
  return "";
}

std::vector<std::string> ReportLines(const std::vector<ReportStep>& steps) {
  std::vector<std::string> lines;
  lines.reserve(steps.size());
  for (const ReportStep& step : steps) lines.push_back(ReportLine(step));
  return lines;
}

std::string FactorLine(const std::vector<ListedFactor>& factors) {
  std::string line;
  for (std::size_t k = 0; k < factors.size(); ++k) {
    // The joiner goes before each factor but the first: 2, 3, 5 become "2 * 3 * 5", and an empty
    // list gives an empty line.
    if (k > 0) line += kReportPhrases.times;
    line += factors[k].value.ToText();
  }
  return line;
}

}  // namespace quorbel
