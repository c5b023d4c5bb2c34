#pragma once

#include "engine/run_outcome.h"
#include "engine/run_report.h"

namespace quorbel {

// Keeps the step in the run's outcome and adds its line to the report list.
void WriteStep(ReportStep step, RunOutcome& outcome, RunReport& report);

// Writes a line of the kind that holds no value.
void WriteStep(StepKind kind, RunOutcome& outcome, RunReport& report);

}  // namespace quorbel
