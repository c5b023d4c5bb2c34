#include "cli/proven_factors.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

// The proven factorization of a text's whole value, when it has one.
std::optional<std::vector<PrimePower>> ProvenPrimesOf(std::string_view text) {
  try {
    const Decimal value = Decimal::FromText(text);
    if (!value.IsWhole() || value.IsNegative() || value.IsZero()) return std::nullopt;
    return PrimeFactors(value.Floor().RawCoefficient());
  } catch (const RunError&) {
    return std::nullopt;
  }
}

std::optional<bool> ProvenPrime(std::string_view text) {
  const auto primes = ProvenPrimesOf(text);
  if (!primes) {
    // 0 and a negative number are not prime; a fraction is not either.
    try {
      const Decimal value = Decimal::FromText(text);
      if (!value.IsWhole() || value < 1) return false;
    } catch (const RunError&) {
    }
    return std::nullopt;
  }
  return primes->size() == 1 && (*primes)[0].exponent == 1;
}

bool Holds(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> FactorsOf(const std::string& factorLine) {
  std::vector<std::string> factors;
  std::size_t start = 0;
  for (std::size_t star; (star = factorLine.find(" * ", start)) != std::string::npos; start = star + 3) {
    factors.push_back(factorLine.substr(start, star - start));
  }
  factors.push_back(factorLine.substr(start));
  return factors;
}

// Folds one verdict into the others: false wins, then the unknown.
void Judge(std::optional<bool>& exact, std::optional<bool> verdictTrue) {
  if (exact == false) return;
  if (verdictTrue == false) {
    exact = false;
  } else if (!verdictTrue) {
    exact = std::nullopt;
  }
}

}  // namespace

ProvenFactors ProveReport(const NumberReport& report) {
  ProvenFactors proven{ProvenPrimesOf(report.number), true};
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
    const std::string root = lines[0].substr(kSquare.size(), lines[0].find(" * ") - kSquare.size());
    if (Holds(lines, "To factor the root, click Factor again.")) {
      const std::optional<bool> prime = ProvenPrime(root);
      Judge(proven.verdictsExact, prime ? std::optional<bool>(!*prime) : std::nullopt);
    } else if (!report.factors.empty()) {
      Judge(proven.verdictsExact, ProvenPrime(root));
    }
  }
  const bool allPrime = std::any_of(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("Factoring complete: "); });
  if (allPrime && !report.factors.empty()) {
    for (const std::string& factor : FactorsOf(report.factors)) Judge(proven.verdictsExact, ProvenPrime(factor));
  }
  if (Holds(lines, "Some factors are nonprimes") && !report.factors.empty()) {
    std::optional<bool> someNot = false;
    for (const std::string& factor : FactorsOf(report.factors)) {
      const std::optional<bool> prime = ProvenPrime(factor);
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
