#pragma once

#include "cli/exit_status.h"
#include "cli/line_pipeline.h"
#include "cli/number_result.h"

namespace quorbel {

// Reports every number of source, in order, each as soon as it and
// every number before it are done, on `jobs` workers (1: on this thread),
// or on as many as a memory limit has room for; stops at the first
// interrupt or failed write.
ExitStatus RunBatch(const LineSource& source, const RunSettings& settings, bool json, int jobs);

}  // namespace quorbel
