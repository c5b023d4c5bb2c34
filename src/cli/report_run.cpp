#include "cli/report_run.h"

#include <iostream>

#include "cli/interrupt_flag.h"
#include "cli/output_check.h"
#include "cli/report_printing.h"

namespace quorbel {
namespace {

ExitStatus Interrupted() {
  InterruptHonoured();
  std::cerr << "quorbel: interrupted\n";
  return kInterrupted;
}

}  // namespace

ExitStatus ReportNumbers(const std::function<std::optional<std::string>()>& next, const ReportSettings& settings,
                         bool json) {
  ExitStatus status = kAllReported;
  while (const std::optional<std::string> number = next()) {
    if (InterruptRequested()) return Interrupted();
    const NumberReport report = ReportNumber(*number, settings);
    // A search stopped by Ctrl+C looks finished to the engine; its report
    // is not printed.
    if (InterruptRequested()) return Interrupted();
    if (json) {
      PrintJsonReport(report, std::cout);
    } else {
      PrintPlainReport(report, std::cout);
    }
    if (!StandardOutputWritten()) return kSomeFailed;
    if (report.Failed()) {
      PrintFailure(report, std::cerr);
      status = kSomeFailed;
    }
  }
  return InterruptRequested() ? Interrupted() : status;
}

}  // namespace quorbel
