#include "cli/line_output.h"

#include <chrono>
#include <new>
#include <sstream>

#include "cli/command_line_phrases.h"
#include "cli/interrupt_flag.h"
#include "cli/proven_factors.h"
#include "cli/report_printing.h"
#include "cli/square_factors.h"
#include "cli/text_echo.h"
#include "numbers/number_text.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

// The report as the command line prints it, plain or as JSON with proven.
LineOutput Printed(const NumberResult& result, const ProvenFactors& proven, bool json) {
  LineOutput finished;
  std::ostringstream out;
  // A stream keeps quiet about an allocation that fails within it, and
  // would leave a report cut short.
  out.exceptions(std::ios::badbit);
  if (json) {
    PrintJsonReport(result, proven, out);
  } else {
    PrintPlainReport(result, proven, out);
  }
  finished.out = std::move(out).str();
  finished.heading = Filled(kCommandLinePhrases.heading, {ShortEcho(number_text::TrimBlanks(result.number))});
  std::ostringstream err;
  err.exceptions(std::ios::badbit);
  PrintFailure(result, err);
  finished.err = std::move(err).str();
  finished.failed = result.Failed();
  return finished;
}

// A run that ended with error before its report was made: the error's
// description as the number's message, and no lines.
LineOutput FailedReport(const std::string& line, const RunError& error, bool json) {
  NumberResult result;
  result.number = line;
  result.message = error.Description();
  return Printed(result, {}, json);
}

}  // namespace

std::chrono::steady_clock::time_point SteadyNow() { return std::chrono::steady_clock::now(); }

LineOutput OutputForLine(const std::string& line, std::uint64_t position, const RunSettings& settings, bool json,
                         PrimeFactorSource& library, const WorkClock& clock) {
  const auto start = clock();
  NumberResult result = RunNumber(line, position, settings, library);
  // A search stopped by a signal looks finished to the engine.
  if (InterruptRequested()) {
    LineOutput interrupted;
    interrupted.interrupted = true;
    return interrupted;
  }
  // A perfect square left for the window's next Factor ends with N's own
  // factors instead.
  if (!json)
    return Printed(result, RootLeftUnfactored(result.outcome) ? ProveFactors(result, library) : ProvenFactors{}, json);
  // For a large prime the proof is most of the work.
  const ProvenFactors proven = ProveFactors(result, library);
  result.seconds = std::chrono::duration<double>(clock() - start).count();
  return Printed(result, proven, json);
}

LineOutput OutputForLineOrFailure(const std::string& line, std::uint64_t position, const RunSettings& settings,
                                  bool json) {
  try {
    return OutputForLine(line, position, settings, json);
  } catch (const std::bad_alloc&) {
    return FailedReport(line, RunError(ErrorNumber::kOutOfMemory), json);
  } catch (const RunError& error) {
    return FailedReport(line, error, json);
  }
}

}  // namespace quorbel
