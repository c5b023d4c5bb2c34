#include "cli/factor_listing.h"

#include <new>
#include <sstream>

#include "cli/prime_list.h"
#include "cli/report_printing.h"
#include "engine/factor_command.h"
#include "factorization/prime_factors.h"
#include "numbers/decimal.h"
#include "numbers/number_text.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

constexpr std::size_t kMostCharacters = 27;

// The listing of N, or the reason it has none in failed.
std::string Listing(const std::string& line, NumberResult& failed) {
  if (!IsNumericText(line)) {
    failed.refusal = "not a whole number";
    return {};
  }
  Decimal value;
  try {
    value = Decimal::FromText(line);
  } catch (const RunError& error) {
    // Beyond the Decimal range is too long, as in the window; anything else
    // is not a number at all.
    const bool tooLarge = error.Number() == static_cast<int>(ErrorNumber::kOverflow);
    failed.refusal = tooLarge ? kTooLongMessage : "not a whole number";
    return {};
  }
  if (!value.IsWhole()) {
    failed.refusal = "not a whole number";
    return {};
  }
  if (number_text::TrimBlanks(line).size() > kMostCharacters) {
    failed.refusal = kTooLongMessage;
    return {};
  }
  if (value.IsNegative() && !value.IsZero()) {
    failed.refusal = "not a whole number of 0 or more";
    return {};
  }
  const Decimal whole = value.Floor();
  std::string listing = whole.ToText() + ':';
  if (whole.IsZero()) return listing;
  try {
    const std::string primes = PrimeListText(PrimeFactors(whole.RawCoefficient()), " ");
    if (!primes.empty()) listing += ' ' + primes;
  } catch (const RunError& error) {
    failed.message = error.Description();
    return {};
  }
  return listing;
}

}  // namespace

LineOutput FactorListingForLine(const std::string& line) {
  NumberResult failed;
  failed.number = line;
  LineOutput finished;
  try {
    const std::string listing = Listing(line, failed);
    if (!failed.Failed()) finished.out = listing + '\n';
  } catch (const std::bad_alloc&) {
    failed.message = RunError(ErrorNumber::kOutOfMemory).Description();
  }
  std::ostringstream err;
  err.exceptions(std::ios::badbit);
  PrintFailure(failed, err);
  finished.err = std::move(err).str();
  finished.failed = failed.Failed();
  return finished;
}

}  // namespace quorbel
