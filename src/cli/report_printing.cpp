/*
 * Writes one number's result to the stream it is given, as plain lines, as a JSON object or as a
 * failure message. The forms treat absent values differently: plain text leaves them out, while
 * JSON keeps the key and writes null, so that every object has the same keys.
 */
#include "cli/report_printing.h"

#include <string>

#include "cli/json_text.h"
#include "cli/text_echo.h"
#include "engine/factor_command.h"
#include "numbers/decimal.h"

namespace quorbel {
namespace {

std::string JsonOrNull(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }

// [{"prime":"7","exponent":1},...], primes as texts so that they stay exact
// beyond a reader's doubles; null when there is no proven factorization.
// N is below 2^96, so each prime is a Decimal's coefficient.
std::string JsonPrimes(const std::optional<std::vector<PrimePower>>& primes) {
  if (!primes) return "null";
  std::string json = "[";
  for (const PrimePower& power : *primes) {
    // Past the opening bracket alone, a prime has been written and needs a comma after it. An
    // empty list gives [], which differs from null.
    if (json.size() > 1) json += ',';
    json += "{\"prime\":\"" + Decimal::FromParts(power.prime, 0, false).ToText() +
            "\",\"exponent\":" + std::to_string(power.exponent) + "}";
  }
  return json + "]";
}

}  // namespace

void PrintPlainReport(const NumberReport& report, std::ostream& out) {
  for (const std::string& line : report.lines) out << line << '\n';
  if (!report.factors.empty()) out << "Factors: " << report.factors << '\n';
  if (report.candidates) out << "Candidates: " << *report.candidates << '\n';
}

void PrintJsonReport(const NumberReport& report, const ProvenFactors& proven, std::ostream& out) {
  out << "{\"number\":" << JsonString(report.number) << ",\"lines\":[";
  for (std::size_t i = 0; i < report.lines.size(); ++i) {
    out << (i == 0 ? "" : ",") << JsonString(report.lines[i]);
  }
  // The candidates go out without quotes, so their text must already be a JSON value. A message is
  // preferred to a refusal when both are set.
  out << "],\"factors\":" << (report.factors.empty() ? "null" : JsonString(report.factors))
      << ",\"candidates\":" << report.candidates.value_or("null")
      << ",\"message\":" << JsonOrNull(report.message ? report.message : report.refusal)
      << ",\"seconds\":" << report.seconds;
  out << ",\"prime_factors\":" << JsonPrimes(proven.primes)
      << ",\"verdicts_exact\":" << (proven.verdictsExact ? (*proven.verdictsExact ? "true" : "false") : "null")
      << "}\n";
}

void PrintFailure(const NumberReport& report, std::ostream& err) {
  const std::string echo = ShortEcho(report.number);
  if (report.message) {
    err << echo << ": " << *report.message << '\n';
  } else if (report.refusal == kTooLongMessage) {
    // Here the echoed number leads, as it does for a message; other refusals put the program's
    // name first and the echo last.
    err << echo << ": " << *report.refusal << '\n';
  } else if (report.refusal) {
    err << "quorbel: " << *report.refusal << ": " << echo << '\n';
  }
}

}  // namespace quorbel
