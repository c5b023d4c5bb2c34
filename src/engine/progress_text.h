#pragma once

#include <string>

#include "numbers/decimal.h"

namespace quorbel {

// The tool tip of the progress strip for a candidate count:
// " 3 perfect square sums".
std::string ProgressToolTip(const Decimal& count);

// The strip's caption after `marks` more marks: each mark appends "/", and a
// caption that grows past 60 characters starts again empty.
std::string ProgressCaptionAfter(std::string caption, UInt128 marks);

}  // namespace quorbel
