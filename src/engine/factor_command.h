#pragma once

#include "engine/window_ops.h"

namespace quorbel {

// The message for number box text longer than 27 characters.
inline constexpr const char* kTooLongMessage = "Integers cannot exceed 27 digits in this implementation.";

// The Factor button: clears the last report, locks the inputs, checks the
// number box and runs FactorNumber on it, then restores the window.
void FactorCommand(WindowOps& window);

}  // namespace quorbel
