#pragma once

#include "engine/window_ops.h"

namespace quorbel {

// The Factor button: clears the last report, locks the inputs, checks the
// number box and runs FactorNumber on it, then restores the window.
void FactorCommand(WindowOps& window);

}  // namespace quorbel
