#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "factorization/prime_factors.h"

namespace quorbel {

// The primes in the order given, each written as many times as its
// exponent, joined by separator: "2 2 3" or "2 * 2 * 3" for 12.
std::string PrimeListText(const std::vector<PrimePower>& primes, std::string_view separator);

}  // namespace quorbel
