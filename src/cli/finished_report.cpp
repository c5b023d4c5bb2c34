/*
 * Factors one line and renders the result into strings instead of the streams, so that the caller
 * decides when and in what order they are printed.
 */
#include "cli/finished_report.h"

#include <sstream>

#include "cli/interrupt_flag.h"
#include "cli/report_printing.h"

namespace quorbel {

FinishedReport FinishReport(const std::string& line, std::uint64_t position, const ReportSettings& settings,
                            bool json) {
  const NumberReport report = ReportNumber(line, position, settings);
  FinishedReport finished;
  // A search stopped by a signal looks finished to the engine.
  finished.interrupted = InterruptRequested();
  // Leaves both texts empty and failed false, so interrupted must be looked at first.
  if (finished.interrupted) return finished;
  std::ostringstream out;
  if (json) {
    PrintJsonReport(report, ProveReport(report, LibraryPrimeFactors()), out);
  } else {
    PrintPlainReport(report, out);
  }
  finished.out = std::move(out).str();
  std::ostringstream err;
  PrintFailure(report, err);
  finished.err = std::move(err).str();
  // A failed number can still have a report in out.
  finished.failed = report.Failed();
  return finished;
}

}  // namespace quorbel
