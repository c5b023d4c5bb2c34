#pragma once

#include <string>

#include "numbers/decimal.h"

namespace quorbel::testing {

// A Decimal from its text, as the tables of cases write one.
inline Decimal D(const std::string& text) { return Decimal::FromText(text); }

}  // namespace quorbel::testing
