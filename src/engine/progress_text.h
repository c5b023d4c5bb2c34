#pragma once

#include <string>

#include "numbers/decimal.h"

namespace quorbel {

// The tool tip of the progress strip for a candidate count:
// " 3 perfect square sums".
std::string ProgressToolTip(const Decimal& count);

}  // namespace quorbel
