#pragma once

#include "cli/exit_status.h"
#include "cli/line_pipeline.h"
#include "cli/number_result.h"

namespace quorbel {

// What each number becomes: its report, its report as one JSON object, or
// only its prime factors ("91: 7 13").
enum class OutputForm { kReport, kJson, kFactors };

// Reports every number of source, in order, each as soon as it and
// every number before it are done, on `jobs` workers (1: on this thread),
// or on as many as a memory limit has room for; stops at the first
// interrupt or failed write.
ExitStatus RunBatch(const LineSource& source, const RunSettings& settings, OutputForm form, int jobs);

}  // namespace quorbel
