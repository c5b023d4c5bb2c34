#pragma once

#include "engine/window_ops.h"
#include "numbers/decimal.h"

namespace quorbel {

// The factoring run: perfect-square and prime shortcuts, the square-window
// search, the factor list and the product check, reported through the window.
// N is converted to a Decimal in place and holds the last cofactor on return.
// A run-time error ends the run and is shown in a message box.
void FactorNumber(Decimal& N, WindowOps& window);

}  // namespace quorbel
