/*
 * Turns one input line into its listing or its failure text. FactorListingForLine hands a
 * NumberResult to Listing, which returns the text or records there why it has none.
 */
#include "cli/factor_listing.h"

#include <new>
#include <sstream>

#include "cli/prime_list.h"
#include "cli/report_printing.h"
#include "engine/number_reading.h"
#include "factorization/prime_factors.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

// The listing of N, or the reason it has none in failed.
std::string Listing(const std::string& line, NumberResult& failed) {
  const NumberReading reading = ReadNumberToFactor(line);
  if (reading.refusal) {
    failed.outcome.refusal = reading.refusal;
    return {};
  }
  const Decimal& whole = reading.value;
  if (whole.IsNegative() && !whole.IsZero()) {
    failed.outcome.refusal = Refusal::kNegative;
    return {};
  }
  std::string listing = whole.ToText() + ':';
  // Zero ends here, before the factoring, as it has no prime factorization.
  if (whole.IsZero()) return listing;
  try {
    const std::string primes = PrimeListText(PrimeFactors(whole.RawCoefficient()), " ");
    // For 1 the list is empty, and the test keeps a trailing blank off "1:".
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
  // Without this, running out of memory while printing would only set badbit and cut the text
  // short; now it throws to the caller.
  err.exceptions(std::ios::badbit);
  PrintFailure(failed, err);
  finished.err = std::move(err).str();
  finished.failed = failed.Failed();
  return finished;
}

}  // namespace quorbel
