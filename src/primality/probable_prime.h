#pragma once

#include "modexp/event_pump.h"
#include "numbers/decimal.h"
#include "primality/random_source.h"

namespace quorbel {

// Randomized test of the Miller-Rabin kind with five witness trials; n is
// converted to Decimal in place. Never calls a prime composite. RunError
// (Overflow) when n - 1 is divisible by 2^31.
bool IsProbablePrime(Decimal& n, RandomSource& random, EventPump& pump);

// The fraction of the quotient p / q, as a Double.
double QuotientFractionR8(const Decimal& p, const Decimal& q);

}  // namespace quorbel
