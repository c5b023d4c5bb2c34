#pragma once

#include "engine/run_host.h"
#include "engine/run_outcome.h"
#include "numbers/decimal.h"

namespace quorbel {

// The factoring run: perfect-square and prime shortcuts, the square-window
// search, the factor list and the product check, reported through the host.
// N is converted to a Decimal in place and holds the last cofactor on return.
// A run-time error ends the run and is shown in a message box. Returns the
// run as values.
RunOutcome FactorNumber(Decimal& N, const RunHost& host);

}  // namespace quorbel
