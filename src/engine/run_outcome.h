#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numbers/run_error.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// What one line of the report says; report_text.h gives each its words.
enum class StepKind {
  kBlank,
  kWindowHeading,     // the search's first line
  kWindowBounds,      // value and upper: the roots of the window's two squares
  kPrime,             // value: the number box as it stood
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
  std::string value{};
  std::string upper{};
  DivisorMethod method = DivisorMethod::kSquareDifference;
  std::string candidate{};  // the square, or the odd number tried
  std::string distance{};   // |N - square|
  std::string divisor{};

  bool operator==(const ReportStep&) const = default;
};

// How a run ended.
enum class OutcomeKind { kSquare, kPrime, kFactored, kNonprimes, kStopped, kError };

// A factor of the factor box and the primality verdict the run gave it.
struct ListedFactor {
  std::string value;
  bool judgedPrime = false;

  bool operator==(const ListedFactor&) const = default;
};

// Why the Factor command ran nothing: the number box held no whole number,
// or one longer than 27 digits, which a message box told.
enum class Refusal { kNotWholeNumber, kTooLong };

// One run as values: its report's steps in order, the factors it listed, how
// many candidates its search counted and the error that ended it.
struct RunOutcome {
  std::optional<OutcomeKind> kind;  // none when the number was refused and nothing ran
  std::vector<ReportStep> steps;
  std::vector<ListedFactor> factors;
  std::optional<UInt128> candidates;  // when a search counted any
  std::optional<RunError> error;
  std::optional<Refusal> refusal;  // when kind is none
};

}  // namespace quorbel
