/*
 * Files each report step under the run's outcome before announcing it.
 */
#include "engine/step_writing.h"

#include <utility>

namespace quorbel {

void WriteStep(ReportStep step, RunOutcome& outcome, RunEvents& events) {
  outcome.steps.push_back(std::move(step));
  // step is moved-from here, so the stored element is passed.
  events.Step(outcome.steps.back());
}

void WriteStep(StepKind kind, RunOutcome& outcome, RunEvents& events) {
  WriteStep(ReportStep{.kind = kind}, outcome, events);
}

}  // namespace quorbel
