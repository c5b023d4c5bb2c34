#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/number_reading.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// What one line of the report says; report_text.h gives each its words.
enum class StepKind {
  kBlank,
  kWindowHeading,     // the search's first line
  kWindowBounds,      // value and upper: the roots of the window's two squares
  kPrime,             // quoted: the number box as it stood
  kPerfectSquare,     // value: the root
  kComposite,         // value: the N being split
  kDivisor,           // method, candidate, distance, divisor
  kSemiprimeWarning,  // the long-search warning's two lines
  kLongTimeWarning,
  kAllPrime,        // value: how many factors
  kSomeNonprime,    // the factor list's verdict when a factor failed the test
  kFactorRootHint,  // after a perfect square whose root failed the test
  kFactorTestHint,  // after the nonprime verdict
  kProductMismatch  // the factors do not multiply back to the number box
};

// How a divisor was found: the common divisor of a candidate square and its
// distance from N, or the next odd number tried dividing N.
enum class DivisorMethod { kSquareDifference, kTrialDivision };

struct ReportStep {
  StepKind kind = StepKind::kBlank;
  Decimal value{};
  Decimal upper{};
  std::string quoted{};  // the number box's own text, which the prime verdict repeats
  DivisorMethod method = DivisorMethod::kSquareDifference;
  Decimal candidate{};  // the square's root
  Decimal distance{};   // |N - square|
  Decimal divisor{};    // the common divisor, or the odd number tried

  bool operator==(const ReportStep&) const = default;
};

// How a run ended.
enum class OutcomeKind { kSquare, kPrime, kFactored, kNonprimes, kStopped, kError };

// A factor of the factor box and the primality verdict the run gave it.
struct ListedFactor {
  Decimal value;
  bool judgedPrime = false;

  bool operator==(const ListedFactor&) const = default;
};

// One run as values: its report's steps in order, the factors it listed, how
// many candidates its search counted and the error that ended it.
struct RunOutcome {
  std::optional<OutcomeKind> kind;  // none when the number was refused and nothing ran
  std::optional<Refusal> refusal;   // why, when the number was refused
  std::vector<ReportStep> steps;
  std::vector<ListedFactor> factors;
  std::optional<UInt128> candidates;  // when a search counted any
  std::optional<RunError> error;
};

}  // namespace quorbel
