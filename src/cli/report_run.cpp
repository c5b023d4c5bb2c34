#include "cli/report_run.h"

#include <csignal>
#include <iostream>
#include <new>

#include "cli/interrupt_flag.h"
#include "cli/report_sink.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

void ReportAll(const LineSource& source, const LineReport& report, int jobs, ReportSink& sink) {
  if (jobs == 1) {
    ReportInTurn(source, report, sink);
  } else {
    ReportInParallel(source, report, jobs, sink);
  }
}

}  // namespace

ExitStatus ReportNumbers(const LineSource& source, const ReportSettings& settings, bool json, int jobs) {
  const LineReport report = [&settings, json](const std::string& line, std::uint64_t position) {
    return FinishReportOrFailure(line, position, settings, json);
  };
  // JSON objects name their numbers themselves.
  ReportSink sink(json ? std::function<bool()>() : source.several);
  try {
    ReportAll(source, report, jobs, sink);
  } catch (const std::bad_alloc&) {
    // Memory ran out outside any one number's run: the reports printed so
    // far stay whole, and nothing more is printed.
    std::cerr << "quorbel: " << DescriptionOf(ErrorNumber::kOutOfMemory) << '\n';
    return kSomeFailed;
  } catch (const RunError& error) {
    std::cerr << "quorbel: " << error.Description() << '\n';
    return kSomeFailed;
  }
  if (!InterruptRequested()) return sink.Status();
  InterruptHonoured();
  std::cerr << InterruptMessage(InterruptSignal());
  return InterruptSignal() == SIGTERM ? kTerminated : kInterrupted;
}

}  // namespace quorbel
