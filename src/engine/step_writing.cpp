#include "engine/step_writing.h"

#include <utility>

#include "engine/report_text.h"

namespace quorbel {

void WriteStep(ReportStep step, RunOutcome& outcome, RunReport& report) {
  report.AddReportLine(ReportLine(step));
  outcome.steps.push_back(std::move(step));
}

void WriteStep(StepKind kind, RunOutcome& outcome, RunReport& report) {
  WriteStep(ReportStep{.kind = kind}, outcome, report);
}

}  // namespace quorbel
