#pragma once

#include <string>

#include "cli/line_output.h"

namespace quorbel {

// The factors-only form of a line: "N: p p q", N in plain decimal digits and
// its proven primes in increasing order, each as many times as its exponent;
// "0:" and "1:" for the two numbers without primes. The line is read as the
// Factor command reads its number box (blanks around it, a sign, an exponent,
// at most 27 characters); text that is not a whole number of 0 or more is
// refused with the report's words on standard error, and no search runs.
LineOutput FactorListingForLine(const std::string& line);

}  // namespace quorbel
