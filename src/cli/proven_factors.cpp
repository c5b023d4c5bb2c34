#include "cli/proven_factors.h"

#include <algorithm>
#include <string_view>

#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

// The whole value of a number from 1 to 2^96 - 1, or nothing.
std::optional<UInt128> FactorableValue(const Decimal& value) {
  if (!value.IsWhole() || value.IsNegative() || value.IsZero()) return std::nullopt;
  return value.Floor().RawCoefficient();
}

// The number's text as a Decimal, or nothing when it is none.
std::optional<UInt128> FactorableText(std::string_view text) {
  try {
    return FactorableValue(Decimal::FromText(text));
  } catch (const RunError&) {
    return std::nullopt;
  }
}

// Proves the report's values from N's factorization: a value that divides N
// is prime exactly when it is one of N's primes, so only a value that does
// not divide N is factored again.
class Prover {
 public:
  Prover(const NumberResult& report, PrimeFactorSource& library)
      : source_(library, report.factorizations), n_(FactorableText(report.number)) {
    if (n_) nPrimes_ = source_.Factor(*n_);
  }

  const std::optional<std::vector<PrimePower>>& NumberPrimes() const { return nPrimes_; }

  std::optional<bool> ProvenPrime(const Decimal& number) {
    const std::optional<UInt128> value = FactorableValue(number);
    if (!value) {
      // 0 and a negative number are not prime; a fraction is not either.
      if (!number.IsWhole() || number < 1) return false;
      return std::nullopt;
    }
    if (nPrimes_ && *n_ % *value == 0) {
      return std::any_of(nPrimes_->begin(), nPrimes_->end(),
                         [&](const PrimePower& power) { return power.prime == *value; });
    }
    const auto primes = source_.Factor(*value);
    if (!primes) return std::nullopt;
    return primes->size() == 1 && (*primes)[0].exponent == 1;
  }

 private:
  RememberingFactorSource source_;
  std::optional<UInt128> n_;
  std::optional<std::vector<PrimePower>> nPrimes_;
};

// Folds one verdict into the others: false wins, then the unknown.
void Judge(std::optional<bool>& exact, std::optional<bool> verdictTrue) {
  // An empty optional does not equal false, so an unknown passes this line and can still turn
  // false, but never true again.
  if (exact == false) return;
  if (verdictTrue == false) {
    exact = false;
  } else if (!verdictTrue) {
    exact = std::nullopt;
  }
}

// Whether the nonprime verdict holds: some listed factor is not prime.
std::optional<bool> SomeNonprime(const std::vector<std::optional<bool>>& listedPrime) {
  std::optional<bool> someNot = false;
  for (const std::optional<bool>& prime : listedPrime) {
    if (prime == false) return true;
    if (!prime) someNot = std::nullopt;
  }
  return someNot;
}

// The root named by a perfect square's verdict.
Decimal SquareRoot(const RunOutcome& outcome) {
  const auto square = std::find_if(outcome.steps.begin(), outcome.steps.end(),
                                   [](const ReportStep& step) { return step.kind == StepKind::kPerfectSquare; });
  return square == outcome.steps.end() ? Decimal() : square->value;
}

}  // namespace

ProvenFactors ProveFactors(const NumberResult& report, PrimeFactorSource& library) {
  Prover prover(report, library);
  const RunOutcome& outcome = report.outcome;
  ProvenFactors proven{prover.NumberPrimes(), true, {}};
  if (!proven.primes) {
    proven.verdictsExact = std::nullopt;
    proven.listedPrime.resize(outcome.factors.size());
    return proven;
  }
  for (const ListedFactor& factor : outcome.factors) proven.listedPrime.push_back(prover.ProvenPrime(factor.value));
  switch (outcome.kind.value_or(OutcomeKind::kError)) {
    case OutcomeKind::kPrime:
      Judge(proven.verdictsExact, proven.primes->size() == 1 && (*proven.primes)[0].exponent == 1);
      break;
    case OutcomeKind::kSquare:
      if (outcome.factors.empty()) {
        // The root failed the test: the verdict is that it is composite.
        const std::optional<bool> prime = prover.ProvenPrime(SquareRoot(outcome));
        Judge(proven.verdictsExact, prime ? std::optional<bool>(!*prime) : std::nullopt);
      } else {
        for (const std::optional<bool>& prime : proven.listedPrime) Judge(proven.verdictsExact, prime);
      }
      break;
    case OutcomeKind::kFactored:
      for (const std::optional<bool>& prime : proven.listedPrime) Judge(proven.verdictsExact, prime);
      break;
    case OutcomeKind::kNonprimes: Judge(proven.verdictsExact, SomeNonprime(proven.listedPrime)); break;
    case OutcomeKind::kStopped:
    case OutcomeKind::kError: break;
  }
  return proven;
}

}  // namespace quorbel
