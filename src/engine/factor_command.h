#pragma once

#include <optional>
#include <string>

#include "engine/run_host.h"
#include "engine/run_outcome.h"

namespace quorbel {

// The message for number box text longer than 27 characters.
inline constexpr const char* kTooLongMessage = "Integers cannot exceed 27 digits in this implementation.";

// The Factor button: clears the last report, locks the inputs, checks the
// number box and runs FactorNumber on it, then restores the window. The
// outcome has no kind when the box was refused and nothing ran.
RunOutcome FactorCommand(const RunHost& host);

// The factor test: the text selected by a double-click in the factor box,
// when it is a whole number, goes into the number box and is factored at
// once, below the report and with the controls as they are. The run stops at
// its first divisor, the rest staying one factor. Nothing when the text is no
// whole number and nothing ran.
std::optional<RunOutcome> FactorTest(const std::string& selected, const RunHost& host);

// Whether the factor test would run on the text: it is a whole number.
bool IsFactorToTest(const std::string& selected);

}  // namespace quorbel
