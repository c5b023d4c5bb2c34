#include "cli/report_printing.h"

#include <string>

#include "cli/command_line_phrases.h"
#include "cli/json_text.h"
#include "cli/square_factors.h"
#include "cli/text_echo.h"
#include "engine/report_text.h"
#include "engine/run_phrases.h"
#include "numbers/decimal.h"

namespace quorbel {
namespace {

std::string JsonOrNull(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }

// Why a refused number was not factored, in words.
std::string RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::kNotWholeNumber: return std::string(kCommandLinePhrases.notWholeNumber);
    case Refusal::kTooLong: return kRunPhrases.tooLong;
    case Refusal::kNegative: return std::string(kCommandLinePhrases.negative);
  }
  return "";
}

// The message of a run's error, or the refusal of a number that did not run.
std::optional<std::string> FailureText(const NumberResult& result) {
  if (result.message) return result.message;
  if (result.outcome.refusal) return RefusalText(*result.outcome.refusal);
  return std::nullopt;
}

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

// The run's kind as scripts read it; null when nothing ran.
std::string JsonKind(const std::optional<OutcomeKind>& kind) {
  if (!kind) return "null";
  switch (*kind) {
    case OutcomeKind::kSquare: return "\"square\"";
    case OutcomeKind::kPrime: return "\"prime\"";
    case OutcomeKind::kFactored: return "\"factored\"";
    case OutcomeKind::kNonprimes: return "\"nonprimes\"";
    case OutcomeKind::kStopped: return "\"stopped\"";
    case OutcomeKind::kError: return "\"error\"";
  }
  return "null";
}

std::string JsonVerdict(std::optional<bool> prime) {
  if (!prime) return "null";
  return *prime ? "\"prime\"" : "\"composite\"";
}

// [{"factor":"3","verdict":"prime","proven":"prime"},...]: each factor of
// the factor box with the run's verdict and the proven one.
std::string JsonListedFactors(const std::vector<ListedFactor>& factors, const ProvenFactors& proven) {
  std::string json = "[";
  for (std::size_t k = 0; k < factors.size(); ++k) {
    if (k > 0) json += ',';
    json += "{\"factor\":" + JsonString(factors[k].value.ToText()) +
            ",\"verdict\":" + JsonVerdict(factors[k].judgedPrime) +
            ",\"proven\":" + JsonVerdict(proven.listedPrime[k]) + "}";
  }
  return json + "]";
}

std::optional<std::string> CandidatesText(const RunOutcome& outcome) {
  if (!outcome.candidates) return std::nullopt;
  return Decimal::FromParts(*outcome.candidates, 0, false).ToText();
}

}  // namespace

void PrintPlainReport(const NumberResult& result, const ProvenFactors& proven, std::ostream& out) {
  const RunOutcome& outcome = result.outcome;
  for (const ReportStep& step : outcome.steps) {
    // There is no Factor button to click again: N's factors follow instead.
    if (step.kind != StepKind::kFactorRootHint) out << ReportLine(step) << '\n';
  }
  const CommandLinePhrases& phrases = kCommandLinePhrases;
  if (!outcome.factors.empty()) out << phrases.factorsLabel << FactorLine(outcome.factors) << '\n';
  if (const auto rootFactors = RootFactorLine(outcome, proven)) out << phrases.factorsLabel << *rootFactors << '\n';
  if (const auto candidates = CandidatesText(outcome)) out << phrases.candidatesLabel << *candidates << '\n';
}

void PrintJsonReport(const NumberResult& result, const ProvenFactors& proven, std::ostream& out) {
  const RunOutcome& outcome = result.outcome;
  out << "{\"number\":" << JsonString(result.number) << ",\"lines\":[";
  for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
    out << (i == 0 ? "" : ",") << JsonString(ReportLine(outcome.steps[i]));
  }
  out << "],\"factors\":" << (outcome.factors.empty() ? "null" : JsonString(FactorLine(outcome.factors)))
      << ",\"candidates\":" << CandidatesText(outcome).value_or("null")
      << ",\"message\":" << JsonOrNull(FailureText(result)) << ",\"seconds\":" << result.seconds;
  out << ",\"prime_factors\":" << JsonPrimes(proven.primes)
      << ",\"verdicts_exact\":" << (proven.verdictsExact ? (*proven.verdictsExact ? "true" : "false") : "null")
      << ",\"kind\":" << JsonKind(outcome.kind) << ",\"listed_factors\":" << JsonListedFactors(outcome.factors, proven)
      << "}\n";
}

void PrintFailure(const NumberResult& result, std::ostream& err) {
  const std::string echo = ShortEcho(result.number);
  const std::optional<std::string> failure = FailureText(result);
  if (!failure) return;
  if (result.message || result.outcome.refusal == Refusal::kTooLong) {
    err << echo << ": " << *failure << '\n';
  } else {
    err << kCommandLinePhrases.messagePrefix << *failure << ": " << echo << '\n';
  }
}

}  // namespace quorbel
