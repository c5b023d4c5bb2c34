/*
 * Checks the primality verdicts in a report against factorizations. ProveReport builds a Prover,
 * which factors N first, then finds the verdicts by matching the report's own text lines, so the
 * strings here must agree with the report's wording. Judge folds each result into verdictsExact,
 * which starts true and stays so when the report gives no verdict.
 */
#include "cli/proven_factors.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/factor_list.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

// The whole value of a text from 1 to 2^96 - 1, or nothing.
std::optional<UInt128> FactorableValue(std::string_view text) {
  try {
    const Decimal value = Decimal::FromText(text);
    if (!value.IsWhole() || value.IsNegative() || value.IsZero()) return std::nullopt;
    return value.Floor().RawCoefficient();
  } catch (const RunError&) {
    return std::nullopt;
  }
}

// Proves the report's values from N's factorization: a value that divides N
// is prime exactly when it is one of N's primes, so only a value that does
// not divide N is factored again.
class Prover {
 public:
  Prover(const NumberReport& report, PrimeFactorSource& library)
      : source_(library, report.factorizations), n_(FactorableValue(report.number)) {
    if (n_) nPrimes_ = source_.Factor(*n_);
  }

  const std::optional<std::vector<PrimePower>>& NumberPrimes() const { return nPrimes_; }

  // Gives true or false only when the question is settled; nothing means that the value is out of
  // range or could not be factored.
  std::optional<bool> ProvenPrime(std::string_view text) {
    const std::optional<UInt128> value = FactorableValue(text);
    if (!value) {
      // 0 and a negative number are not prime; a fraction is not either.
      try {
        const Decimal decimal = Decimal::FromText(text);
        if (!decimal.IsWhole() || decimal < 1) return false;
      } catch (const RunError&) {
      }
      return std::nullopt;
    }
    // The value is never 0 here, so the remainder is defined. With N = 12 and its primes 2 and 3,
    // the divisor 3 is found and so prime, while 4 is not found and so not prime.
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

bool Holds(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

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

}  // namespace

ProvenFactors ProveReport(const NumberReport& report, PrimeFactorSource& library) {
  Prover prover(report, library);
  ProvenFactors proven{prover.NumberPrimes(), true};
  if (!proven.primes) {
    proven.verdictsExact = std::nullopt;
    return proven;
  }
  const std::vector<std::string>& lines = report.lines;
  if (!lines.empty() && lines[0].starts_with("Prime: 1 * ")) {
    Judge(proven.verdictsExact, proven.primes->size() == 1 && (*proven.primes)[0].exponent == 1);
  }
  constexpr std::string_view kSquare = "Perfect Square: ";
  if (!lines.empty() && lines[0].starts_with(kSquare)) {
    // Takes the text between the prefix and the first " * ": "Perfect Square: 7 * 7" gives "7".
    const std::string root = lines[0].substr(kSquare.size(), lines[0].find(" * ") - kSquare.size());
    // This line claims that the root is not prime, so the proof is inverted, while an unknown
    // stays unknown. Without it, a report with factors claims a prime root.
    if (Holds(lines, "To factor the root, click Factor again.")) {
      const std::optional<bool> prime = prover.ProvenPrime(root);
      Judge(proven.verdictsExact, prime ? std::optional<bool>(!*prime) : std::nullopt);
    } else if (!report.factors.empty()) {
      Judge(proven.verdictsExact, prover.ProvenPrime(root));
    }
  }
  const bool allPrime = std::any_of(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("Factoring complete: "); });
  if (allPrime && !report.factors.empty()) {
    for (const std::string& factor : SplitFactorLine(report.factors))
      Judge(proven.verdictsExact, prover.ProvenPrime(factor));
  }
  if (Holds(lines, "Some factors are nonprimes") && !report.factors.empty()) {
    // One proven nonprime makes the claim true whatever stays unknown about the others. If none is
    // found, an unknown factor leaves the claim open, and factors all proven prime make it false.
    std::optional<bool> someNot = false;
    for (const std::string& factor : SplitFactorLine(report.factors)) {
      const std::optional<bool> prime = prover.ProvenPrime(factor);
      if (prime == false) {
        someNot = true;
        break;
      }
      if (!prime) someNot = std::nullopt;
    }
    Judge(proven.verdictsExact, someNot);
  }
  return proven;
}

}  // namespace quorbel
