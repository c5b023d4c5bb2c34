#pragma once

#include "engine/run_chrome.h"
#include "engine/run_inputs.h"
#include "engine/run_report.h"
#include "pump/event_pump.h"

namespace quorbel {

// The roles a run's host plays, each possibly a different object: the
// window plays all four; the command line, tests and benchmarks combine an
// in-memory report with inputs of their own and no chrome.
struct RunHost {
  RunInputs& inputs;
  RunReport& report;
  RunChrome& chrome;
  EventPump& pump;  // Turn() between steps, for Esc and repaints
};

}  // namespace quorbel
