#pragma once

#include "engine/run_outcome.h"
#include "engine/run_request.h"

namespace quorbel {

// Keeps the step in the run's outcome and tells the host of it.
void WriteStep(ReportStep step, RunOutcome& outcome, RunEvents& events);

// Writes a line of the kind that holds no value.
void WriteStep(StepKind kind, RunOutcome& outcome, RunEvents& events);

}  // namespace quorbel
