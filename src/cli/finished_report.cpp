#include "cli/finished_report.h"

#include <chrono>
#include <sstream>

#include "cli/interrupt_flag.h"
#include "cli/proven_factors.h"
#include "cli/report_printing.h"

namespace quorbel {

std::chrono::steady_clock::time_point SteadyNow() { return std::chrono::steady_clock::now(); }

FinishedReport FinishReport(const std::string& line, std::uint64_t position, const ReportSettings& settings, bool json,
                            PrimeFactorSource& library, const WorkClock& clock) {
  const auto start = clock();
  NumberReport report = ReportNumber(line, position, settings, library);
  FinishedReport finished;
  // A search stopped by a signal looks finished to the engine.
  finished.interrupted = InterruptRequested();
  if (finished.interrupted) return finished;
  std::ostringstream out;
  if (json) {
    // For a large prime the proof is most of the work.
    const ProvenFactors proven = ProveReport(report, library);
    report.seconds = std::chrono::duration<double>(clock() - start).count();
    PrintJsonReport(report, proven, out);
  } else {
    PrintPlainReport(report, out);
  }
  finished.out = std::move(out).str();
  std::ostringstream err;
  PrintFailure(report, err);
  finished.err = std::move(err).str();
  finished.failed = report.Failed();
  return finished;
}

}  // namespace quorbel
