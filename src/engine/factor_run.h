#pragma once

#include "engine/run_outcome.h"
#include "engine/run_request.h"

namespace quorbel {

// The factoring run on the request's N: perfect-square and prime shortcuts,
// the square-window search, the factor list and the product check, each
// step told to the request's events as it is taken. A run-time error ends
// the run and is kept in the outcome. Returns the run as values.
RunOutcome FactorNumber(const RunRequest& run);

}  // namespace quorbel
