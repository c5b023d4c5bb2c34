#pragma once

#include "cli/exit_status.h"
#include "cli/number_report.h"
#include "cli/report_pipeline.h"

namespace quorbel {

// Reports every number of source, in order, each as soon as it and
// every number before it are done, on `jobs` workers (1: on this thread);
// stops at the first interrupt or failed write.
ExitStatus ReportNumbers(const LineSource& source, const ReportSettings& settings, bool json, int jobs);

}  // namespace quorbel
