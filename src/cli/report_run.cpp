/*
 * Feeds the source through the pipeline and picks the exit status: an interrupt outranks failed
 * reports, and SIGTERM has its own status.
 */
#include "cli/report_run.h"

#include <csignal>
#include <iostream>

#include "cli/interrupt_flag.h"
#include "cli/report_sink.h"

namespace quorbel {

ExitStatus ReportNumbers(const LineSource& source, const ReportSettings& settings, bool json, int jobs) {
  // Workers may call this at the same time; settings is only referenced, and both pipelines return
  // after their last call.
  const LineReport report = [&settings, json](const std::string& line, std::uint64_t position) {
    return FinishReport(line, position, settings, json);
  };
  ReportSink sink;
  if (jobs == 1) {
    ReportInTurn(source, report, sink);
  } else {
    ReportInParallel(source, report, jobs, sink);
  }
  if (!InterruptRequested()) return sink.Status();
  InterruptHonoured();
  std::cerr << InterruptMessage(InterruptSignal());
  return InterruptSignal() == SIGTERM ? kTerminated : kInterrupted;
}

}  // namespace quorbel
